#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrolane {

// The player's first entry into its trigger in a store points at the drink machine with its text.
class TutTakeCupToFroster : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "TutTakeCupToFroster";

  // Editor fields.
  engine::Ref<engine::GameObject> target;
  std::string _textManual;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("target", target);
    v("_textManual", _textManual);
    v("idTutorial", idTutorial);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestrolane
