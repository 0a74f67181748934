#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "game/Systems/Initializable.h"
#include "game/kit/Components/PointerArrow.h"
#include "packages/cameras/VirtualCamera.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// The store's guided steps: queued steps are shown one after another, at least 3 s apart, while
// the camera is not held; each points the world arrow at its target and may send the tutorial
// camera there for 2.8 s with player input off. Stations point and visit at once through
// SetPosition and MoveCamera.
class SystemTutorial : public Initializable {
 public:
  static constexpr float kStepSeconds = 3.0f;
  static constexpr float kVisitSeconds = 2.8f;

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
  // Points the arrow at `pos` at once, unless the current step introduces; with `isMoveCam` the
  // camera visits `pos` too.
  void SetPosition(engine::Transform& pos, bool isMoveCam);
  // The tutorial camera follows `target` for 2.8 s with input off. A visit started during another
  // takes the input lock over: the earlier visit's timer stops, so input returns 2.8 s after the
  // last visit began. A visit ended early (its host disabled or destroyed) turns input back on and
  // the blend off.
  void MoveCamera(engine::Transform& target);
  // Activates the player's pointer arrow and aims it at `target`.
  void ShowArrowPlayer(engine::Transform& target);
  // Hides the world arrow and the player's pointer arrow and stops the bobbing.
  void HideArrow();
  // Raises the scene's text bubble's show or hide event, when the bubble is set, active and enabled.
  void ShowTextTut(const std::string& text);
  void HideTextTut();
  // Writes "input_enable"; nothing without the variable.
  void SetActiveJoystick(bool isActive);
  void Initialize() override { HideArrow(); }

  bool HoldCameraMove() const { return _holdCameraMove; }
  void SetHoldCameraMove(bool hold) { _holdCameraMove = hold; }
  const std::deque<Step>& TargetQueue() const { return _targetQueue; }
  bool IsRunning() const { return _running; }
  // The camera visit in progress.
  bool IsVisiting() const { return _visit.IsRunning(); }

  // Editor fields.
  engine::Ref<engine::GameObject> _arrow;
  engine::Ref<PointerArrow> _arrowPlayer;
  engine::Ref<cameras::VirtualCamera> _cineTarget;
  float OrthoSizeDefault = 11.0f;
  float OrthoSizeIntroduce = 7.5f;
  engine::Ref<engine::GameObject> _cineBlendList;

  template <class V>
  void VisitFields(V& v) {
    v("_arrow", _arrow);
    v("_arrowPlayer", _arrowPlayer);
    v("_cineTarget", _cineTarget);
    v("OrthoSizeDefault", OrthoSizeDefault);
    v("OrthoSizeIntroduce", OrthoSizeIntroduce);
    v("_cineBlendList", _cineBlendList);
  }

 protected:
  void Awake() override;

 private:
  engine::Routine RunSteps();
  // Input off for the visit's time, then on with the blend off; `handedOver` is set when a later
  // visit takes over, so this one's end leaves input alone.
  engine::Routine CameraVisit(std::shared_ptr<bool> handedOver);

  std::deque<Step> _targetQueue;
  bool _holdCameraMove = false;
  tween::Tween _tween;
  bool _isIntrocduce = false;
  bool _running = false;
  sharedvars::ScriptableBool* _inputEnable = nullptr;
  engine::RoutineHandle _visit;
  std::shared_ptr<bool> _visitHandedOver;
};

}  // namespace Kestrolane
