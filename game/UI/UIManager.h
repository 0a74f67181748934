#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Model/OfflineRewardData.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

class CountDownStaffCleaner;
class PanelBonus;
class PanelCountDownBonus;
class PanelDelivery;
class PanelDeliveryNextOrder;
class PanelOfflineReward;
class ScreenLevelUp;
class ScreenRateUs;

// The store scene's head-up display coordinator: the buttons, counters and frames the stations, the
// zones, the pickups, the delivery orders and the tutorial show and hide; the offline income waiting
// at start; and the relay of the coordinator's purchase-progress signal back to the store-completion
// check. Only a live display counts as the instance.
class UIManager : public engine::Behaviour {
 public:
  // The live display of the loaded store scene, or null.
  static UIManager* Instance();

  // Activates the store-completed panel.
  void ShowUICompleted();
  // Activates the money and gem counters.
  void ShowUIWalletView();
  // Activates the boost countdown and starts it with `time` seconds.
  void ShowUICountDownBonus(float time);
  // Activates the cleaner countdown and starts it with `time` seconds.
  void ShowUICountDownStaffCleaner(float time);
  // Opens the daily-quest panel, when the quest system exists.
  void ShowUIQuest();
  // The quest button's badge is shown exactly when `completedQuestCount` is above 0.
  void UpdateButtonCountText(int32_t completedQuestCount);
  void ShowBtnStatusDelivery(bool isShow);
  // The delivery countdown "{0}m:{1:00}s" on the status button.
  void DisplayTimeDelivery(float timeInSeconds);
  // Opens the delivery order panel.
  void OnClickBtnStatusDelivery();
  // Offline income at start: the frame of the other stores' income, and, with income of this store,
  // the other open stores bank theirs and the quit stamp is renewed.
  void CheckHaveRewardOffline();
  // This store's offline income since the record's quit stamp; 0, with an error, for a store index,
  // configuration or level row that does not exist.
  int32_t GetRewardOffline(const OfflineRewardData& data, int32_t level);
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
  // Input off (with a coordinator in the scene), then the loading overlay on; hide does the reverse.
  void ShowSystemLoading();
  void HideSystemLoading();

  // Short money text: below 1000 the number, else one decimal and "K", "M" or "B".
  static std::string FormatMoney(int32_t value);
  // "{0}m:{1:00}s" of the whole minutes and seconds of `timeInSeconds`; a negative or not-a-number
  // time shows as 0m:00s.
  static std::string FormatTimeDelivery(float timeInSeconds);

  // Development controls: 1000 money and 10 gems, without effect; nothing outside development builds.
  void CheatMoney();
  void CheatGem();

  // Raised by Game::ChangePurchaseProcess.
  engine::Event<float /*time*/> ChangePurchaseProcess;

  // Editor fields.
  engine::Ref<engine::GameObject> panelCompleted;
  engine::Ref<engine::GameObject> BtnStoreMap;
  bool isHideBtnStoreMap = false;
  engine::Ref<engine::GameObject> frameOfflineReward;
  engine::Ref<engine::ui::Text> txtOfflineReward;
  engine::Ref<engine::GameObject> WalletView;
  engine::Ref<engine::GameObject> DiamondView;
  engine::Ref<UIElement> _panelStaff;
  engine::Ref<UIElement> _panelUpgrade;
  // The store's level-up screen.
  engine::Ref<ScreenLevelUp> screenLevelUp;
  engine::Ref<engine::GameObject> BtnQuest;
  engine::Ref<engine::GameObject> frameCountQuestComplete;
  bool isShowBtnQuest = false;
  engine::Ref<engine::GameObject> btnStatusDelivery;
  engine::Ref<engine::ui::Text> txtStatusDelivery;
  engine::Ref<engine::GameObject> _animDoor;
  engine::Ref<engine::GameObject> screenSystemLoading;
  engine::Ref<PanelBonus> PanelBonusMoney;
  engine::Ref<PanelBonus> PanelBonusSpeed;
  engine::Ref<PanelBonus> PanelStaffCleaner;
  engine::Ref<PanelCountDownBonus> panelCountDownBonus;
  engine::Ref<CountDownStaffCleaner> countDownStaffCleaner;
  engine::Ref<PanelOfflineReward> panelOfflineReward;
  engine::Ref<ScreenRateUs> screenRateUs;
  engine::Ref<PanelDelivery> panelDelivery;
  engine::Ref<PanelDeliveryNextOrder> panelDeliveryNextOrder;

  template <class V>
  void VisitFields(V& v) {
    v("panelCompleted", panelCompleted);
    v("BtnStoreMap", BtnStoreMap);
    v("isHideBtnStoreMap", isHideBtnStoreMap);
    v("frameOfflineReward", frameOfflineReward);
    v("txtOfflineReward", txtOfflineReward);
    v("WalletView", WalletView);
    v("DiamondView", DiamondView);
    v("_panelStaff", _panelStaff);
    v("_panelUpgrade", _panelUpgrade);
    v("screenLevelUp", screenLevelUp);
    v("BtnQuest", BtnQuest);
    v("frameCountQuestComplete", frameCountQuestComplete);
    v("isShowBtnQuest", isShowBtnQuest);
    v("btnStatusDelivery", btnStatusDelivery);
    v("txtStatusDelivery", txtStatusDelivery);
    v("_animDoor", _animDoor);
    v("screenSystemLoading", screenSystemLoading);
    v("PanelBonusMoney", PanelBonusMoney);
    v("PanelBonusSpeed", PanelBonusSpeed);
    v("PanelStaffCleaner", PanelStaffCleaner);
    v("panelCountDownBonus", panelCountDownBonus);
    v("countDownStaffCleaner", countDownStaffCleaner);
    v("panelOfflineReward", panelOfflineReward);
    v("screenRateUs", screenRateUs);
    v("panelDelivery", panelDelivery);
    v("panelDeliveryNextOrder", panelDeliveryNextOrder);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Every other unlocked store adds its income since the record's stamp to its unclaimed reward,
  // up to its cap.
  void BankOtherStores(OfflineRewardData& data, int32_t current);
};

}  // namespace Kestrolane
