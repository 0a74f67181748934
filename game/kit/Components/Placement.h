#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/kit/UI/ProgressBar.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

// An area that raises OnEnterPlacement for a body that stands in its trigger (at once, or after a
// delay shown on a bar) and OnExitPlacement when it leaves. While hidden it ignores entries.
class Placement : public UIElement {
 public:
  // Bound to the trigger of its object at start.
  void OnPlayerEnter(engine::GameObject& other);
  void OnPlayerExit(engine::GameObject& other);

  engine::Event<engine::GameObject&> OnEnterPlacement;
  engine::Event<engine::GameObject&> OnExitPlacement;

  bool _useDelay = false;
  float _delayTime = 0.0f;
  bool _useProgressBar = false;
  engine::Ref<ProgressBar> _progressBar;
  bool _resetOnExit = false;

  template <class V>
  void VisitFields(V& v) {
    UIElement::VisitFields(v);
    v("_useDelay", _useDelay);
    v("_delayTime", _delayTime);
    v("_useProgressBar", _useProgressBar);
    v("_progressBar", _progressBar);
    v("_resetOnExit", _resetOnExit);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnShow() override {}
  void OnHide() override {}

 private:
  engine::Routine EnterAfterDelay(engine::Ref<engine::GameObject> other);
};

}  // namespace Kestrolane
