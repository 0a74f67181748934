#include "game/UI/UIManager.h"

#include "engine/core/Runtime.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

struct UIManagerStatics {
  engine::Ref<UIManager> instance;
};

UIManagerStatics& Statics() {
  return engine::Runtime::Current().Statics<UIManagerStatics>();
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

}  // namespace Kestrolane
