#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Velmorant::UI::Util {

// At start, scales the element uniformly to its parent's rectangle: to the parent's width, its
// height, or (Expand) by the axis whose size differs less.
class UISimpleRectMatchScaler : public engine::Behaviour {
 public:
  enum class EMatchMode : int32_t { Width = 0, Height = 1, Expand = 2 };
  friend constexpr std::array<EMatchMode, 3> EnumValues(EMatchMode) {
    return {EMatchMode::Width, EMatchMode::Height, EMatchMode::Expand};
  }

  template <class V>
  void VisitFields(V& v) {
    v("_matchMode", _matchMode);
  }

 protected:
  void Start() override;

 private:
  EMatchMode _matchMode = EMatchMode::Expand;
};

}  // namespace Velmorant::UI::Util
