#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "packages/cameras/CameraPose.h"
#include "packages/cameras/VirtualCamera.h"

namespace cameras {

// Drives the main camera from the virtual cameras. Each frame, after navigation, it shows the live
// camera: its own object's transform takes the pose and the lens output the orthographic size, so
// any camera component can sit beside it. When another camera becomes live it blends from what it
// showed to the new camera over DefaultBlend() seconds of scaled time, with an ease in and out,
// then follows the new camera exactly. The first camera it ever shows is taken at once.
class CameraBrain : public engine::Behaviour {
 public:
  static constexpr float kDefaultBlendSeconds = 2.0f;

  // Seconds of a blend; 0 or less cuts. A blend under way keeps the time it started with.
  float DefaultBlend() const { return _defaultBlend; }
  void SetDefaultBlend(float seconds) { _defaultBlend = seconds; }
  // Receives the orthographic size each frame. Without one, the size goes to the engine camera on
  // the brain's object, if there is one.
  void SetLensOutput(engine::Action<float> setOrthographicSize) { _lens = std::move(setOrthographicSize); }

  // The camera shown or blended to, or null before the brain has shown one.
  VirtualCamera* LiveCamera() const { return _live.Get(); }
  bool IsBlending() const { return _blending; }
  // The part of the blend under way that has passed, 0 to 1; 1 when not blending.
  float BlendProgress() const;

  template <class V>
  void VisitFields(V& v) {
    v("defaultBlend", _defaultBlend);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();
  void Show(const CameraPose& pose);

  engine::Ref<VirtualCamera> _live;
  engine::Action<float> _lens;
  engine::FrameHooks::Id _hook = 0;
  CameraPose _from;
  float _shownSize = 0.0f;
  float _defaultBlend = kDefaultBlendSeconds;
  float _blendDuration = 0.0f;
  double _blendElapsed = 0.0;
  bool _blending = false;
  bool _hasShown = false;
};

}  // namespace cameras
