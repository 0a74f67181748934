#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A component that takes pointer clicks on its object's graphics and on those of its children that
// have no handler of their own.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

}  // namespace engine::ui
