#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// The camera pan to the delivery station, shown once per store: while enabled the follow camera is
// on and the joystick off.
class SetCamMoveFollow : public engine::Behaviour {
 public:
  // "CamTutDelivery" and the store index.
  static std::string Key();

  // Editor field.
  engine::Ref<engine::GameObject> camFollow;

  template <class V>
  void VisitFields(V& v) {
    v("camFollow", camFollow);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
