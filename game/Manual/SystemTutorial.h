#pragma once

#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Systems/Initializable.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// The store's guided steps: queued steps are shown one after another, at least 3 s apart, while
// the camera is not held; each points the world arrow at its target.
class SystemTutorial : public Initializable {
 public:
  struct Step {
    engine::Ref<engine::GameObject> target;
    std::string message;
    bool isMoveCam = false;
    bool isShowText = false;
    bool isIntroduce = false;
  };

  // Appends a step and starts the step runner when it is not running.
  void AddTargetToQueue(engine::Transform& target, std::string message, bool isMoveCam, bool isShowText,
                        bool isIntroduce);
  // Points the arrow at `pos` at once, unless the current step introduces.
  void SetPosition(engine::Transform& pos, bool isMoveCam);
  // Hides the world arrow and stops its bobbing.
  void HideArrow();
  void Initialize() override { HideArrow(); }
  // Writes the shared "input_enable" flag that the player's walker follows.
  void SetActiveJoystick(bool isActive);

  bool HoldCameraMove() const { return _holdCameraMove; }
  void SetHoldCameraMove(bool hold) { _holdCameraMove = hold; }
  const std::deque<Step>& TargetQueue() const { return _targetQueue; }
  bool IsRunning() const { return _running; }

  // Editor fields.
  engine::Ref<engine::GameObject> _arrow;
  float OrthoSizeDefault = 11.0f;
  float OrthoSizeIntroduce = 7.5f;

  template <class V>
  void VisitFields(V& v) {
    v("_arrow", _arrow);
    v("OrthoSizeDefault", OrthoSizeDefault);
    v("OrthoSizeIntroduce", OrthoSizeIntroduce);
  }

 private:
  engine::Routine RunSteps();

  std::deque<Step> _targetQueue;
  bool _holdCameraMove = false;
  tween::Tween _tween;
  bool _isIntrocduce = false;
  bool _running = false;
};

}  // namespace Kestrolane
