#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// A tutorial step that waits, while enabled, for its station's first-time notice: the hint then
// shows the step's text, the arrow points at the step's target and the step is reported finished.
class HintStep : public engine::Behaviour {
 public:
  // Shows the text, points at the target (when set) and reports the step.
  void ShowHint();

  // Editor fields.
  std::string _textManual;
  engine::Ref<engine::GameObject> target;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("_textManual", _textManual);
    v("target", target);
    v("idTutorial", idTutorial);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The notice this step waits for, or null while its station is not set.
  virtual engine::Event<>* Notice() const = 0;
};

}  // namespace Kestrolane
