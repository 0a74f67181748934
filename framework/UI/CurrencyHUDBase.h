#pragma once

#include <cmath>
#include <cstdint>
#include <list>
#include <string>

#include "engine/services/text/Format.h"
#include "framework/UI/CurrencyHUDCore.h"

namespace engine {
class Camera;
}

namespace Velmorant::UI {

struct CurrencyHUDIntTraits {
  using Value = int32_t;
  using Partial = float;

  // fxCountPerValue × gain, rounded half to even, clamped to [min, max].
  static int32_t IconCount(float fxCountPerValue, int32_t gain, int32_t min, int32_t max) {
    auto count = static_cast<int32_t>(std::nearbyint(fxCountPerValue * static_cast<float>(gain)));
    return std::clamp(count, min, std::max(min, max));
  }
  static float PartialAt(float elapsed, float time, int32_t gain) {
    return elapsed / time * static_cast<float>(gain);
  }
  // The float sum of the partial counts, rounded half to even; below 0 shows 0.
  template <class List>
  static int32_t Shown(int32_t value, const List& infos) {
    float sum = static_cast<float>(value);
    for (const auto& info : infos) sum += info.Current;
    auto shown = static_cast<int32_t>(std::nearbyint(sum));
    return shown < 0 ? 0 : shown;
  }
  static std::string ToString(int32_t value) { return engine::Format("{0:0}", value); }
};

// A counter of an integer currency. A concrete counter wires it to its currency source.
class CurrencyHUDBase : public CurrencyHUDCore<CurrencyHUDIntTraits> {
 public:
  void SetIcon(const engine::ui::Sprite& icon) {
    if (_icon) _icon->SetSprite(icon);
  }
  // Projects a world point through the camera onto the canvas rectangle and puts the spread point
  // there.
  void SetSpreadPoint_FromWorld(engine::Vector3 worldPos, const engine::Camera* worldCamera,
                                const engine::ui::RectTransform* uiCanvasRect);
};

}  // namespace Velmorant::UI
