#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RawImage.h"

namespace Velmorant::UI::Util {

// Scrolls a raw image's texture rectangle at a constant speed per second, without wrapping (the
// texture is expected to repeat): an endless flowing background.
class FlowingRawImage : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& v) {
    v("_rawImage", _rawImage);
    v("_flowingSpeed_X", _flowingSpeed_X);
    v("_flowingSpeed_Y", _flowingSpeed_Y);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::RawImage> _rawImage;
  float _flowingSpeed_X = -0.1f;
  float _flowingSpeed_Y = 0.1f;
  engine::Rect _uvRect;
};

}  // namespace Velmorant::UI::Util
