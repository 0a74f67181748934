/*
 * Runs the guided steps and the camera visits they may ask for. AddTargetToQueue feeds one runner
 * routine, which takes a step, points at its target through SetPosition and then waits.
 * SetPosition passes on to MoveCamera, which replaces any visit in progress with a new one. Queue
 * steps and direct calls share the arrow, the camera and the introduce flag, so the latest call
 * wins.
 */
#include "game/Manual/SystemTutorial.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/StoreV2/GlobalSO.h"
#include "packages/tween/Ease.h"
#include "packages/tween/LoopType.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

// Ends a camera visit however its routine ends: input back on (found by name, since the tutorial
// may be gone by then) and the blend off, unless a later visit has taken the lock over.
class CameraVisitEnd {
 public:
  CameraVisitEnd(std::shared_ptr<bool> handedOver, engine::Ref<engine::GameObject> blend)
      : _handedOver(std::move(handedOver)), _blend(std::move(blend)) {}
  CameraVisitEnd(const CameraVisitEnd&) = delete;
  CameraVisitEnd& operator=(const CameraVisitEnd&) = delete;
  ~CameraVisitEnd() {
    // The flag is shared with MoveCamera, which can still set it after the routine has started; a
    // visit that was replaced must not undo its successor's lock and blend.
    if (*_handedOver) return;
    if (auto* input = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable")) input->SetValue(true);
    if (engine::GameObject* blend = _blend.Get()) blend->SetActive(false);
  }

 private:
  std::shared_ptr<bool> _handedOver;
  engine::Ref<engine::GameObject> _blend;
};

}  // namespace

void SystemTutorial::Awake() {
  _inputEnable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
}

void SystemTutorial::AddTargetToQueue(engine::Transform& target, std::string message, bool isMoveCam,
                                      bool isShowText, bool isIntroduce) {
  _targetQueue.push_back(Step{engine::Ref<engine::GameObject>(target.GetGameObject()), std::move(message),
                              isMoveCam, isShowText, isIntroduce});
  // One runner serves the whole queue, so a step added during its wait is picked up by the loop.
  if (_running) return;
  _running = true;
  StartRoutine(RunSteps());
}

engine::Routine SystemTutorial::RunSteps() {
  while (!_targetQueue.empty()) {
    // While held, the step stays in the queue and the hold is checked again each frame.
    if (_holdCameraMove) {
      co_await engine::WaitForNextFrame();
      continue;
    }
    Step step = std::move(_targetQueue.front());
    _targetQueue.pop_front();
    engine::GameObject* target = step.target.Get();
    // A step whose target is gone is dropped without its wait.
    if (target == nullptr) continue;
    // Set before SetPosition, because that method and MoveCamera both read it. It keeps its value
    // after the step, so direct calls follow the last step's mode until another step runs.
    _isIntrocduce = step.isIntroduce;
    SetPosition(target->GetTransform(), step.isMoveCam);
    if (step.isShowText) ShowTextTut(step.message);
    // A visit lasts 2.8 s and the step 3 s, so the camera is released about 0.2 s before the next
    // step.
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  _running = false;
}

void SystemTutorial::SetPosition(engine::Transform& pos, bool isMoveCam) {
  if (!_isIntrocduce) {
    // The old bob must end before the arrow is moved, or it would go on driving the height at the
    // new target.
    _tween.Kill();
    if (engine::GameObject* arrow = _arrow.Get()) {
      arrow->SetActive(true);
      arrow->GetTransform().SetPosition(pos.Position() + engine::Vector3(0.0f, 1.0f, 0.0f));
      _tween = tween::MoveY(arrow->GetTransform(), 2.0f, 0.5f)
                   .SetEase(tween::Ease::InOutSine)
                   .SetLoops(-1, tween::LoopType::Yoyo);
    }
    ShowArrowPlayer(pos);
  }
  if (isMoveCam) MoveCamera(pos);
}

void SystemTutorial::MoveCamera(engine::Transform& target) {
  if (cameras::VirtualCamera* camera = _cineTarget.Get()) {
    camera->SetFollow(&target);
    camera->SetOrthographicSize(_isIntrocduce ? OrthoSizeIntroduce : OrthoSizeDefault);
  }
  if (engine::GameObject* blend = _cineBlendList.Get()) blend->SetActive(true);
  // This must come before StopRoutine: the stopped visit's end object reads the flag, and if it
  // were still false it would switch off the blend that was just turned on.
  if (_visitHandedOver) *_visitHandedOver = true;
  StopRoutine(_visit);
  // Each visit gets its own flag, so marking the old one leaves the new one unmarked.
  _visitHandedOver = std::make_shared<bool>(false);
  _visit = StartRoutine(CameraVisit(_visitHandedOver));
}

engine::Routine SystemTutorial::CameraVisit(std::shared_ptr<bool> handedOver) {
  // Created before the first wait so that its destructor covers an early stop; after a full visit
  // it merely repeats the two writes at the end.
  CameraVisitEnd end(handedOver, _cineBlendList);
  SetActiveJoystick(false);
  co_await engine::WaitForSeconds(kVisitSeconds);
  SetActiveJoystick(true);
  if (engine::GameObject* blend = _cineBlendList.Get()) blend->SetActive(false);
}

void SystemTutorial::ShowArrowPlayer(engine::Transform& target) {
  PointerArrow* arrow = _arrowPlayer.Get();
  if (arrow == nullptr) return;
  arrow->GetGameObject().SetActive(true);
  arrow->Target = engine::Ref<engine::GameObject>(target.GetGameObject());
}

void SystemTutorial::HideArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
  if (PointerArrow* arrowPlayer = _arrowPlayer.Get()) arrowPlayer->GetGameObject().SetActive(false);
  _tween.Kill();
}

void SystemTutorial::ShowTextTut(const std::string& /*text*/) {}

void SystemTutorial::HideTextTut() {}

void SystemTutorial::SetActiveJoystick(bool isActive) {
  if (_inputEnable != nullptr) _inputEnable->SetValue(isActive);
}

}  // namespace Kestrolane
