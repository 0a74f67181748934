#pragma once

#include "engine/ui/Button.h"

namespace Velmorant::UI {

// A button that fires on press instead of release, at most once per 0.5 s of real time (unaffected
// by the time scale). The release does nothing.
class FastButton : public engine::ui::Button {
 public:
  void OnPointerDown(const engine::ui::PointerEventData& event) override;
  void OnPointerClick(const engine::ui::PointerEventData& event) override;

  // The real time since start-up of its last firing; 0 at first.
  double sec = 0.0;

  template <class V>
  void VisitFields(V& v) {
    Button::VisitFields(v);
  }
};

}  // namespace Velmorant::UI
