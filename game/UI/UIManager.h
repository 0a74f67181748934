#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

class ScreenLevelUp;

// The store scene's head-up display coordinator. So far it relays the coordinator's purchase-progress
// signal back to the store-completion check and shows the store-completed panel.
class UIManager : public engine::Behaviour {
 public:
  // The live display of the loaded store scene.
  static UIManager* Instance();

  // Activates the store-completed panel.
  void ShowUICompleted();
  // Activates the money and gem counters.
  void ShowUIWalletView();
  // Raises Game::instance()->CheckProgressing; `time` is not used.
  void OnChangePurchaseProcess(float time);
  // Shows the staff (upgrade) panel when asked to and it is hidden, hides it when asked to and it
  // is shown; otherwise nothing.
  void ShowUIStaff(bool isShow);
  void ShowUIUpgrade(bool isShow);
  // Raises "SHOW_BUTTON_TUTORIAL" for the quest (world-map) button when its hand hint is not done
  // and the button is active in the hierarchy.
  void CheckShowTutorialDailyQuest();
  void CheckShowTutorialMap();

  // Raised by Game::ChangePurchaseProcess.
  engine::Event<float /*time*/> ChangePurchaseProcess;

  // Editor fields.
  engine::Ref<engine::GameObject> panelCompleted;
  engine::Ref<engine::GameObject> WalletView;
  engine::Ref<engine::GameObject> DiamondView;
  engine::Ref<UIElement> _panelStaff;
  engine::Ref<UIElement> _panelUpgrade;
  engine::Ref<engine::GameObject> BtnStoreMap;
  engine::Ref<engine::GameObject> BtnQuest;
  // The store's level-up screen.
  engine::Ref<ScreenLevelUp> screenLevelUp;

  template <class V>
  void VisitFields(V& v) {
    v("panelCompleted", panelCompleted);
    v("WalletView", WalletView);
    v("DiamondView", DiamondView);
    v("_panelStaff", _panelStaff);
    v("_panelUpgrade", _panelUpgrade);
    v("BtnStoreMap", BtnStoreMap);
    v("BtnQuest", BtnQuest);
    v("screenLevelUp", screenLevelUp);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Kestrolane
