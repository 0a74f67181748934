#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Velmorant::UI::Util {

// Fits a rectangle's anchors to the screen's safe area on the chosen sides, after each frame's
// updates. An inner fitter keeps its content inside the safe area on those sides; an outer fitter
// with one flag of an axis covers the unsafe strip on that side (a notch or home-bar band), with
// both flags the safe span, with neither the whole axis.
//
// The screen is checked once a frame, by the first fitter to run; the safe area's corners as
// fractions of the screen are shared by all fitters (per runtime).
class SafeAreaFitter : public engine::Behaviour {
 public:
  enum class AreaType : int32_t {
    None = 0,
    Top = 1,
    Bottom = 2,
    Vertical = 3,
    Left = 4,
    Right = 8,
    Horizontal = 12
  };
  friend constexpr std::array<AreaType, 7> EnumValues(AreaType) {
    return {AreaType::None, AreaType::Top,   AreaType::Bottom,    AreaType::Vertical,
            AreaType::Left, AreaType::Right, AreaType::Horizontal};
  }

  // The shared fractions of the last change: the safe area's lower-left and upper-right corners.
  static engine::Vector2 RatioMin();
  static engine::Vector2 RatioMax();

  template <class V>
  void VisitFields(V& v) {
    v("isOuter", isOuter);
    v("type", type);
    v("rectTransform", rectTransform);
  }

  bool isOuter = false;
  // Bit flags of AreaType; the enum's combined values name the usual pairs.
  AreaType type = AreaType::Vertical;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  double stampSet = -1.0;

 protected:
  void LateUpdate() override;

 private:
  bool Has(AreaType flag) const { return (static_cast<int32_t>(type) & static_cast<int32_t>(flag)) != 0; }
  // The anchors of one axis from the flags of its min and max sides.
  std::array<float, 2> AxisAnchors(bool minSide, bool maxSide, float ratioMin, float ratioMax) const;
};

}  // namespace Velmorant::UI::Util
