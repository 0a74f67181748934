#include "game/UI/UIManager.h"

#include <string_view>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/UI/ButtonTutorialType.h"

namespace Kestrolane {

namespace {

struct UIManagerStatics {
  engine::Ref<UIManager> instance;
};

UIManagerStatics& Statics() {
  return engine::Runtime::Current().Statics<UIManagerStatics>();
}

// Shows or hides the panel only on a real change.
void ShowPanel(UIElement* panel, bool isShow) {
  if (panel == nullptr || panel->IsShowed() == isShow) return;
  if (isShow) {
    panel->ShowElement();
  } else {
    panel->HideElement();
  }
}

void CheckShowButtonTutorial(engine::GameObject* button, std::string_view doneKey, ButtonTutorialType type) {
  if (button == nullptr || !button->ActiveInHierarchy()) return;
  if (engine::Runtime::Current().Preferences().GetInt(doneKey, 0) != 0) return;
  vn::corelib::KEvent::Dispatch("SHOW_BUTTON_TUTORIAL", type,
                                button->GetComponent<engine::ui::RectTransform>());
}

}  // namespace

UIManager* UIManager::Instance() {
  return Statics().instance.Get();
}

void UIManager::Awake() {
  if (!Statics().instance) Statics().instance = engine::Ref<UIManager>(this);
}

void UIManager::OnEnable() {
  ChangePurchaseProcess += engine::Action<float>(this, &UIManager::OnChangePurchaseProcess);
}

void UIManager::OnDisable() {
  ChangePurchaseProcess -= engine::Action<float>(this, &UIManager::OnChangePurchaseProcess);
}

void UIManager::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void UIManager::ShowUICompleted() {
  if (engine::GameObject* panel = panelCompleted.Get()) panel->SetActive(true);
}

void UIManager::ShowUIWalletView() {
  if (engine::GameObject* view = WalletView.Get()) view->SetActive(true);
  if (engine::GameObject* view = DiamondView.Get()) view->SetActive(true);
}

void UIManager::OnChangePurchaseProcess(float /*time*/) {
  if (Game* game = Game::instance()) game->CheckProgressing.Raise();
}

void UIManager::ShowUIStaff(bool isShow) {
  ShowPanel(_panelStaff.Get(), isShow);
}

void UIManager::ShowUIUpgrade(bool isShow) {
  ShowPanel(_panelUpgrade.Get(), isShow);
}

void UIManager::CheckShowTutorialDailyQuest() {
  CheckShowButtonTutorial(BtnQuest.Get(), Constants::ShowTutorialDailyQuest, ButtonTutorialType::DailyQuest);
}

void UIManager::CheckShowTutorialMap() {
  CheckShowButtonTutorial(BtnStoreMap.Get(), Constants::ShowTutorialMap, ButtonTutorialType::WorldMap);
}

}  // namespace Kestrolane
