/*
 * Gives the store scenes one spelling for each text they share as a key or id, as compile-time
 * views of string literals, with no state and no methods. In Game.cpp, Game reads or writes the
 * preferences through four of them: SceneBeforeExitGame, ShowTutorialDailyQuest, Level and
 * BuyEmployFirst. The text is what a store sees, so changing one leaves values saved under the old
 * text unread, while renaming only the identifier changes nothing at run time.
 */
#pragma once

#include <string_view>

namespace Kestrolane {

// Keys of the key-value store, record keys, sound ids, scene names and daily-quest names shared by
// the store scenes. Flags are integers, 1 meaning done or shown; keys kept per store get the store
// index (SaveSystem::LevelGame) appended as decimal text.
struct Constants {
  // Each view points at a literal that lives as long as the program, so it can be kept or passed
  // without copying the text. Joining one with a std::string needs an explicit conversion first,
  // as Game::OnCheckProcessing does with Level.
  static constexpr std::string_view PLAYER_TAG = "Player";
  static constexpr std::string_view PLAYER_SETTING_KEY = "player_setting_key";
  static constexpr std::string_view DATA_KEY = "data_key";
  static constexpr std::string_view SETTINGS = "Settings";
  static constexpr std::string_view CLIENT_WAIT_SHELF = "client_wait_shelf";
  static constexpr std::string_view TakeMoneyFreeFirst = "TakeMoneyFreeFirst";
  static constexpr std::string_view TakeGoodFirst = "TakeGoodFirst";
  static constexpr std::string_view FillGoodFirst = "FillGoodFirst";
  static constexpr std::string_view SellGoodFirst = "SellGoodFirst";
  static constexpr std::string_view SellGoodDone = "SellGoodDone";
  // Game::OnCheckTurnOnAds sets TurnOnAdsInter in the save record once this reads 1; an absent key
  // reads as 0 and leaves the switch as it is.
  static constexpr std::string_view BuyEmployFirst = "BuyEmployFirst";
  static constexpr std::string_view CollectTrashFirst = "CollectTrashFirst";
  static constexpr std::string_view FillGarbageFirst = "FillGarbageFirst";
  static constexpr std::string_view CleanUpGarbageFirst = "CleanUpGarbageFirst";
  static constexpr std::string_view OnTutCleanUpGarbage = "OnTutCleanUpGarbage";
  static constexpr std::string_view FillFrosterFirst = "FillFrosterFirst";
  static constexpr std::string_view OpenUIStaffFirstTime = "OpenUIStaffFirstTime";
  static constexpr std::string_view FillDeliveryFirst = "FillDeliveryFirst";
  static constexpr std::string_view ShowButtonStore = "ShowButtonStore";
  static constexpr std::string_view ShowWalletView = "ShowWalletView";
  static constexpr std::string_view ShowTutorialMap = "ShowTutorialMap";
  // Game::Start sets alreadyShowBtnDailyQuest only when this equals 1, so an absent key counts as
  // not shown.
  static constexpr std::string_view ShowTutorialDailyQuest = "ShowTutorialDailyQuest";
  // From here to CartInput the text carries a prefix that the identifier lacks, so the two are not
  // interchangeable.
  static constexpr std::string_view ProcessingUnlock = "S_ProcessingUnlock";
  static constexpr std::string_view CollectObject = "S_CollectObject";
  static constexpr std::string_view DropObject = "S_DropObject";
  static constexpr std::string_view Cashier = "S_Cashier";
  static constexpr std::string_view CompletedUnlock = "S_CompletedUnlock";
  static constexpr std::string_view ThrowTrash = "S_ThrowTrash";
  static constexpr std::string_view CollectMoney = "S_CollectMoney";
  static constexpr std::string_view ScanBeep = "S_ScanBeep";
  static constexpr std::string_view CartInput = "S_CartInput";
  // A prefix rather than a whole key: store index 2 gives "Level2". Game::OnCheckProcessing tests
  // only whether the key exists, not its value.
  static constexpr std::string_view Level = "Level";
  static constexpr std::string_view PurchaseProcessing = "PurchaseProcessing";
  static constexpr std::string_view TransferMap = "TransferMap";
  static constexpr std::string_view WorldMap = "WorldMap";
  // Holds a scene number, not a flag: Game::Start overwrites it with its sceneId.
  static constexpr std::string_view SceneBeforeExitGame = "SceneBeforeExitGame";
  static constexpr std::string_view Sell = "Sell";
  static constexpr std::string_view Carry = "Carry";
  static constexpr std::string_view Serve = "Serve";
  static constexpr std::string_view Hire = "Hire";
  static constexpr std::string_view Upgrade = "Upgrade";
  static constexpr std::string_view CollectCash = "CollectCash";
  static constexpr std::string_view CollectTrash = "CollectTrash";
  static constexpr std::string_view Unlock = "Unlock";
  static constexpr std::string_view ShowBtnQuest = "ShowBtnQuest";
  static constexpr std::string_view AlreadyHaveShelfFirst = "AlreadyHaveShelfFirst";
  static constexpr std::string_view TutCollectCartFirst = "TutCollectCartFirst";
  static constexpr std::string_view CollectCartFirst = "CollectCartFirst";
  static constexpr std::string_view OffTutCollectCart = "OffTutCollectCart";
  static constexpr std::string_view OpenDeliveryFirst = "OpenDeliveryFirst";
  static constexpr std::string_view TutDelivery = "TutDelivery";
  static constexpr std::string_view CamTutDelivery = "CamTutDelivery";
  static constexpr std::string_view SaveDeliveyData = "SaveDeliveyData";
  static constexpr std::string_view TutFroster = "TutFroster";
  static constexpr std::string_view TutTakeCupToFroster = "TutTakeCupToFroster";
  static constexpr std::string_view FirstOpen = "FirstOpen";
  static constexpr std::string_view totalCash = "totalCash";
  static constexpr std::string_view data_reward_offline = "data_reward_offline";
  static constexpr std::string_view alreadyTutStoreUnlock = "alreadyTutStoreUnlock";
  static constexpr std::string_view tutOpening = "tutOpening";
  static constexpr std::string_view showRateUs = "showRateUs";
};

}  // namespace Kestrolane
