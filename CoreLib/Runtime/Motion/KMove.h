#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace vn::corelib {

// Swings an interface element between its starting anchored position and that plus `direction`:
// each frame the position is origin + direction × |sin(game time × speed)|.
class KMove : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> target;
  engine::Vector2 direction;
  float speed = 0;
  engine::Vector2 origin;

  template <class V>
  void VisitFields(V& v) {
    v("target", target);
    v("direction", direction);
    v("speed", speed);
    v("origin", origin);
  }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace vn::corelib
