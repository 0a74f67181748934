#include "game/Manual/SystemTutorial.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/StoreV2/GlobalSO.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/tween/Ease.h"
#include "packages/tween/LoopType.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void SystemTutorial::AddTargetToQueue(engine::Transform& target, std::string message, bool isMoveCam,
                                      bool isShowText, bool isIntroduce) {
  _targetQueue.push_back(Step{engine::Ref<engine::GameObject>(target.GetGameObject()), std::move(message),
                              isMoveCam, isShowText, isIntroduce});
  if (_running) return;
  _running = true;
  StartRoutine(RunSteps());
}

engine::Routine SystemTutorial::RunSteps() {
  while (!_targetQueue.empty()) {
    if (_holdCameraMove) {
      co_await engine::WaitForNextFrame();
      continue;
    }
    Step step = std::move(_targetQueue.front());
    _targetQueue.pop_front();
    _isIntrocduce = step.isIntroduce;
    if (engine::GameObject* target = step.target.Get()) SetPosition(target->GetTransform(), step.isMoveCam);
    co_await engine::WaitForSeconds(3.0f);
  }
  _running = false;
}

void SystemTutorial::SetPosition(engine::Transform& pos, bool /*isMoveCam*/) {
  if (_isIntrocduce) return;
  _tween.Kill();
  engine::GameObject* arrow = _arrow.Get();
  if (arrow == nullptr) return;
  arrow->SetActive(true);
  arrow->GetTransform().SetPosition(pos.Position() + engine::Vector3(0.0f, 1.0f, 0.0f));
  _tween = tween::MoveY(arrow->GetTransform(), 2.0f, 0.5f)
               .SetEase(tween::Ease::InOutSine)
               .SetLoops(-1, tween::LoopType::Yoyo);
}

void SystemTutorial::HideArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
  _tween.Kill();
}

void SystemTutorial::SetActiveJoystick(bool isActive) {
  if (auto* enable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable")) enable->SetValue(isActive);
}

}  // namespace Kestrolane
