#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/camera/Camera.h"

namespace Kestrolane {

class ZonePurchase;

// A tutorial zone: when its buy object is shown it queues itself as the next step (with a camera
// visit when its pad is out of view); once bought it hides the arrow and asks nothing more.
class CheckTutCompleted : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 0.5f;

  void OnCheckTutorial();
  void OnSetStateTutorial();
  // Whether the zone's pad is on the main camera's view (x and y of its viewport point in [0, 1]).
  bool IsBuyZoneInView() const;

  bool isMoveCam = false;
  bool completedTut = false;

  // Editor fields.
  bool isTutorial = false;
  std::string _textTutorial;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("isTutorial", isTutorial);
    v("_textTutorial", _textTutorial);
    v("idTutorial", idTutorial);
  }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void QueueStep();

  engine::Ref<ZonePurchase> _zonePurchase;
  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Kestrolane
