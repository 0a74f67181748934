#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/world/render/SpriteRenderer.h"
#include "framework/Util/SpriteImport.h"

namespace Velmorant::Util {

// Shows its sprites one after another on an image and/or a sprite renderer, m_Interval seconds of
// game time each, once or looping. Without looping the last sprite stays shown.
class SpriteAnimator : public SpriteImport {
 public:
  void SetImage(engine::ui::Image* image) { m_Image = image; }
  void SetRenderer(engine::SpriteRenderer* renderer) { m_Renderer = renderer; }
  void SetInterval(float seconds) { m_Interval = seconds; }
  void SetNativeSizeOnShow(bool on) { m_SetNativeSize = on; }
  void SetLoop(bool loop) { m_Loop = loop; }
  void SetPlayOnAwake(bool play) { playOnAwake = play; }

  // Stops a running animation and starts again from the first sprite.
  void Play(bool inLoop);

  template <class V>
  void VisitFields(V& v) {
    SpriteImport::VisitFields(v);
    v("m_SetNativeSize", m_SetNativeSize);
    v("m_Loop", m_Loop);
    v("playOnAwake", playOnAwake);
    v("m_Image", m_Image);
    v("m_Renderer", m_Renderer);
    v("m_Interval", m_Interval);
  }

 protected:
  void OnEnable() override;

 private:
  engine::Routine CoPlay(bool inLoop);

  bool m_SetNativeSize = false;
  bool m_Loop = false;
  bool playOnAwake = false;
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::SpriteRenderer> m_Renderer;
  float m_Interval = 0.1f;
  engine::RoutineHandle _play;
};

}  // namespace Velmorant::Util
