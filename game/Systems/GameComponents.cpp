/*
 * Fills the engine's name tables so that text in content can stand for C++ classes and methods. A
 * single function does this in one straight run of calls, with component types going to
 * ComponentTypes, named methods to AnimationMethods and EditorMethods, a state machine behaviour
 * to StateMachineBehaviours, and shared asset kinds to the current SharedAssetKinds. Nothing is
 * stored here, because the results live in those registries. The strings are a contract with the
 * content files: the compiler checks the types and member pointers, but a wrong string compiles
 * and shows up only when a name is looked up.
 */
#include "game/Systems/GameComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/EditorMethods.h"
#include "engine/world/animation/AnimationMethods.h"
#include "engine/world/animation/StateMachineBehaviours.h"
#include "game/AI/StaffCleaner.h"
#include "game/AI/StaffFiller.h"
#include "game/AI/StaffMover.h"
#include "game/AI/StaffWaitPoint.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Analytis/SetTrackingBuyZone.h"
#include "game/Analytis/SetTrackingLiveOpsBuyZone.h"
#include "game/Animations/AnimatorController.h"
#include "game/Animations/AnimatorMoverController.h"
#include "game/Animations/BoredBehaviour.h"
#include "game/Animations/ChangeColorInteractionArea.h"
#include "game/Animations/InteractionAreaAnimation.h"
#include "game/Animations/InteractionIceScreamAnim.h"
#include "game/Animations/ItemAnimations.h"
#include "game/Animations/ItemSpawnerScalingAnimation.h"
#include "game/Animations/MoverAnimations.h"
#include "game/Animations/TunrOnLightOnshelf.h"
#include "game/Bonus/BonusCountDown.h"
#include "game/Bonus/BonusStaffCleaner.h"
#include "game/Bonus/CreateMoney.h"
#include "game/Bonus/ManagerBonus.h"
#include "game/Bonus/PanelBonus.h"
#include "game/Bonus/SetTurnOnAdsReward.h"
#include "game/Bonus/TriggerBonus.h"
#include "game/Box/AnimatorBoxController.h"
#include "game/Box/Box.h"
#include "game/Box/BoxAnimations.h"
#include "game/Camera/CameraFollow.h"
#include "game/Camera/CameraMove.h"
#include "game/Client/Client.h"
#include "game/Client/ClientMover.h"
#include "game/Client/SetAnimHeart.h"
#include "game/Client/SetClientHaveCart.h"
#include "game/Delivery/Delivery.h"
#include "game/Delivery/GoodRequest.h"
#include "game/Delivery/SetCamMoveFollow.h"
#include "game/Delivery/SplinePlayAgain.h"
#include "game/Door/GateController.h"
#include "game/Door/StoreGate.h"
#include "game/Effects/PoolConfetti.h"
#include "game/Interaction/AutoFillGoods.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/BuyZoneEffects.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/ChangeLevel.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/GoodSpawner.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/HideObjectAfterBuy.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/MoneyAreaBooth.h"
#include "game/Interaction/MoneyAreaFroster.h"
#include "game/Interaction/MoneyAreaTable.h"
#include "game/Interaction/MoneyHolder.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Reception.h"
#include "game/Interaction/RoomHR.h"
#include "game/Interaction/RoomUpgrade.h"
#include "game/Interaction/SaveMoneyAtZone.h"
#include "game/Interaction/SaveMoneyFroster.h"
#include "game/Interaction/SaveStatusDirty.h"
#include "game/Interaction/SetZoneOpenAfterBuy.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Shipper.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Interaction/TriggerShipper.h"
#include "game/Interaction/UnlockCommon.h"
#include "game/Item/Can.h"
#include "game/Item/Cart.h"
#include "game/Item/FrosterCup.h"
#include "game/Item/Garbage.h"
#include "game/Item/Goods.h"
#include "game/Item/Tomato.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/AudioSourcePool.h"
#include "game/Manual/CheckTutCompleted.h"
#include "game/Manual/CollectTrashFirst.h"
#include "game/Manual/FillGoodFirst.h"
#include "game/Manual/HideTutAfterFillGoodFirst.h"
#include "game/Manual/LockUIFirst.h"
#include "game/Manual/OpenUIHRFirst.h"
#include "game/Manual/PanelTutorial.h"
#include "game/Manual/SellGoodFirst.h"
#include "game/Manual/SetAlreadyHaveShelfFirst.h"
#include "game/Manual/SetCameraIntroduce.h"
#include "game/Manual/SetHaveReception.h"
#include "game/Manual/SetPurChaseBuyZone.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TakeGoodFirst.h"
#include "game/Manual/TimeLineStore.h"
#include "game/Manual/TutTakeCupToFroster.h"
#include "game/Manual/TutorialTextView.h"
#include "game/Manual/WaitBuyZoneDone.h"
#include "game/Manual/WaitBuyZoneShowTut.h"
#include "game/Manual/WaitBuyZoneShowUI.h"
#include "game/Opening/DelaySpawnZone.h"
#include "game/Opening/Opening.h"
#include "game/Player/ControlSpeedUp.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/ModelRotation.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerMover.h"
#include "game/Player/PlayerPositionSaver.h"
#include "game/Player/PosPlayerInit.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/InputReader.h"
#include "game/StoreV2/KEventListener.h"
#include "game/StoreV2/ScriptableListInt.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/StoreV2/ScriptableRuntimeAnimator.h"
#include "game/StoreV2/StarterAssetsInputs.h"
#include "game/StoreV2/TweenInitializer.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/Game.h"
#include "game/Systems/HireStaff.h"
#include "game/Systems/LoadingGame.h"
#include "game/Systems/ManageUIUpgrade.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/Systems/PlayerSetting.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "game/TransferMap/CollisionBlockStore.h"
#include "game/TransferMap/ControlTransferMap.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/TransferMap/PanelLockStore.h"
#include "game/UI/AmountView.h"
#include "game/UI/AnimationButton.h"
#include "game/UI/BindTextValue.h"
#include "game/UI/BtnCheatSpeed.h"
#include "game/UI/ButtonStore.h"
#include "game/UI/ClientView.h"
#include "game/UI/CurrencyMovement.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/InventoryFillRateView.h"
#include "game/UI/ItemAvailableLevelUp.h"
#include "game/UI/LastRowGridLayout.h"
#include "game/UI/ManagerPanelCheat.h"
#include "game/UI/NotifyButton.h"
#include "game/UI/PanelChangeRoom.h"
#include "game/UI/PanelCompleted.h"
#include "game/UI/PanelDelivery.h"
#include "game/UI/PanelDeliveryNextOrder.h"
#include "game/UI/PanelLockRoom.h"
#include "game/UI/PanelOfflineReward.h"
#include "game/UI/PanelQuest.h"
#include "game/UI/PanelSetting.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/SetActiveBtnMap.h"
#include "game/UI/SetActiveBtnQuest.h"
#include "game/UI/SetActiveRateUs.h"
#include "game/UI/StarLevelSystem.h"
#include "game/UI/ToggleSwitch.h"
#include "game/UI/ToggleSwitchColorChange.h"
#include "game/UI/UILookAtCamera.h"
#include "game/UI/UIManager.h"
#include "game/Util/Runtime/AutoRecycle.h"
#include "game/Util/Runtime/ZRSoundFX.h"
#include "game/Wallet/Money.h"
#include "game/Wallet/WalletSetup.h"
#include "game/WorldMap/CarController.h"
#include "game/WorldMap/ClientAround.h"
#include "game/WorldMap/CustomerSpawner.h"
#include "game/WorldMap/EnterPoint.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"
#include "game/kit/Components/PointerArrow.h"
#include "game/kit/Components/Backpack.h"
#include "game/kit/Components/BuyableItem.h"
#include "game/kit/Components/Placement.h"
#include "game/kit/Components/PlayerAnimations.h"
#include "game/kit/Components/PlayerCamera.h"
#include "game/kit/Components/PlayerMovement.h"
#include "game/kit/Components/SpecialBackpack.h"
#include "game/kit/Components/Trigger.h"
#include "game/kit/Components/UnlockableItem.h"
#include "game/WorldMap/StoreZone.h"
#include "game/kit/Components/UpgradableItem.h"
#include "game/kit/Example/BackpackItemsAdder.h"
#include "game/kit/Example/BackpackPreview.h"
#include "game/kit/Example/Debuger.h"
#include "game/kit/Example/Fruit.h"
#include "game/kit/Example/Garden.h"
#include "game/kit/Example/Market.h"
#include "game/kit/Example/MaterialChanger.h"
#include "game/kit/Example/PlayerPicker.h"
#include "game/kit/Example/PriceItem.h"
#include "game/kit/Example/ProgressBarPreview.h"
#include "game/kit/Example/ProgressBarWithItemsPreview.h"
#include "game/kit/Example/Tree.h"
#include "game/kit/Example/UnlockableBox.h"
#include "game/kit/Systems/ResourcesSystem.h"
#include "game/kit/UI/ButtonAnimations.h"
#include "game/kit/UI/ButtonBuy.h"
#include "game/kit/UI/ButtonInteractive.h"
#include "game/kit/UI/ButtonLink.h"
#include "game/kit/UI/FollowCamera.h"
#include "game/kit/UI/PanelOpener.h"
#include "game/kit/UI/ProgressBar.h"
#include "game/kit/UI/ProgressBarWithItems.h"
#include "game/kit/UI/ResourceCounter.h"
#include "game/kit/UI/ShopPanel.h"
#include "game/kit/UI/UpgradesPanel.h"
#include "packages/sharedvars/SharedAssetKinds.h"

namespace Kestrolane {

// The body has no branch, early return or run-once flag, so a repeat call goes through every
// registration again, and the promise that a second call changes nothing rests on the Register
// functions accepting the same pair twice. To make a new component available, include its header
// above and add one line with the type and its name. A class that is left out still compiles, but
// gets no name here for a scene to use.
void RegisterGameComponents() {
  using engine::ComponentTypes;
  // The template argument picks the class at compile time, and the string is what content spells.
  // This call ties the two together, so renaming the C++ class to, say, StoreGoods would give
  // Register<StoreGoods>("Goods"), with the string left alone for the sake of existing files.
  ComponentTypes::Register<Goods>("Goods");
  ComponentTypes::Register<Cart>("Cart");
  ComponentTypes::Register<Can>("Can");
  ComponentTypes::Register<Garbage>("Garbage");
  ComponentTypes::Register<Tomato>("Tomato");
  ComponentTypes::Register<FrosterCup>("FrosterCup");
  ComponentTypes::Register<Money>("Money");
  ComponentTypes::Register<ClientTargetPoint>("ClientTargetPoint");
  ComponentTypes::Register<GoodsTargetPoint>("GoodsTargetPoint");
  ComponentTypes::Register<StaffTargetPoint>("StaffTargetPoint");
  ComponentTypes::Register<GlobalSO>("GlobalSO");
  // The registered name drops the C++ qualifier: content says "Bootstrap", not
  // "Systems::Bootstrap". Moving the class to another namespace changes the template argument and
  // leaves the string as it is.
  ComponentTypes::Register<Systems::Bootstrap>("Bootstrap");
  ComponentTypes::Register<LoadingGame>("LoadingGame");
  ComponentTypes::Register<SaveSystem>("SaveSystem");
  ComponentTypes::Register<PlayerSetting>("PlayerSetting");
  ComponentTypes::Register<PlayerRewardOffline>("PlayerRewardOffline");
  ComponentTypes::Register<InputReader>("InputReader");
  ComponentTypes::Register<StarterAssetsInputs>("StarterAssetsInputs");
  ComponentTypes::Register<KEventListener>("KEventListener");
  ComponentTypes::Register<TweenInitializer>("TweenInitializer");
  ComponentTypes::Register<Game>("Game");
  ComponentTypes::Register<AudioManager>("AudioManager");
  ComponentTypes::Register<AudioSourcePool>("AudioSourcePool");
  ComponentTypes::Register<WalletSetup>("WalletSetup");
  ComponentTypes::Register<UIManager>("UIManager");
  ComponentTypes::Register<DailyQuestSystem>("DailyQuestSystem");
  ComponentTypes::Register<PanelQuest>("PanelQuest");
  ComponentTypes::Register<AmountView>("AmountView");
  ComponentTypes::Register<Inventory>("Inventory");
  ComponentTypes::Register<ManagerCart>("ManagerCart");
  ComponentTypes::Register<Player>("Player");
  ComponentTypes::Register<MoverAnimations>("MoverAnimations");
  ComponentTypes::Register<AnimatorMoverController>("AnimatorMoverController");
  // A name is matched to one exact class, so AnimatorController, AnimatorMoverController above and
  // AnimatorBoxController below each need a line of their own. Registering one of them does not
  // make the others nameable, however close their names are.
  ComponentTypes::Register<AnimatorController>("AnimatorController");
  ComponentTypes::Register<Client>("Client");
  ComponentTypes::Register<ClientMover>("ClientMover");
  ComponentTypes::Register<SetClientHaveCart>("SetClientHaveCart");
  ComponentTypes::Register<SetAnimHeart>("SetAnimHeart");
  // ClientSpawner and CustomerSpawner, registered near the end of the component list, are two
  // separate classes with separate headers. The names are not interchangeable in content.
  ComponentTypes::Register<ClientSpawner>("ClientSpawner");
  ComponentTypes::Register<Shelf>("Shelf");
  ComponentTypes::Register<Cashier>("Cashier");
  // Short, general names such as "Table", "Box", "Game" and "Client" share one list with the rest.
  // Before adding a class whose unqualified name is already taken, give it a different string,
  // since two classes under one string would leave the name ambiguous.
  ComponentTypes::Register<Table>("Table");
  ComponentTypes::Register<Trash>("Trash");
  ComponentTypes::Register<ParkCart>("ParkCart");
  ComponentTypes::Register<ExperienceBooth>("ExperienceBooth");
  ComponentTypes::Register<Froster>("Froster");
  ComponentTypes::Register<SystemTutorial>("SystemTutorial");
  ComponentTypes::Register<ManagerBonus>("ManagerBonus");
  ComponentTypes::Register<TriggerBonus>("TriggerBonus");
  ComponentTypes::Register<CreateMoney>("CreateMoney");
  ComponentTypes::Register<BonusStaffCleaner>("BonusStaffCleaner");
  ComponentTypes::Register<InteractionAreaAnimation>("InteractionAreaAnimation");
  ComponentTypes::Register<InteractionIceScreamAnim>("InteractionIceScreamAnim");
  ComponentTypes::Register<ItemAnimations>("ItemAnimations");
  // The class, its header and the string share this spelling. Changing the letters in the string
  // alone would still compile, but files that name "TunrOnLightOnshelf" would then ask for a
  // component that has no entry.
  ComponentTypes::Register<TunrOnLightOnshelf>("TunrOnLightOnshelf");
  ComponentTypes::Register<GateController>("GateController");
  ComponentTypes::Register<StoreGate>("StoreGate");
  ComponentTypes::Register<PoolConfetti>("PoolConfetti");
  ComponentTypes::Register<MoneyGenerator>("MoneyGenerator");
  ComponentTypes::Register<MoneyHolder>("MoneyHolder");
  // The three variants MoneyAreaTable, MoneyAreaBooth and MoneyAreaFroster are registered further
  // down under their full names. A scene that says "MoneyArea" gets this class and not one of
  // those.
  ComponentTypes::Register<MoneyArea>("MoneyArea");
  ComponentTypes::Register<CashierPosition>("CashierPosition");
  // Box is entered twice, in two registries: here as a component that content can name, and a few
  // lines down for a method that animation can call. Neither entry stands in for the other, so
  // dropping this line would take away the component name even though "Close" stayed registered.
  ComponentTypes::Register<Box>("Box");
  ComponentTypes::Register<BoxAnimations>("BoxAnimations");
  ComponentTypes::Register<AnimatorBoxController>("AnimatorBoxController");
  // This binds a method rather than a type. The member pointer makes the compiler confirm that Box
  // has a Close that Register accepts, so renaming the method in C++ stops the build here. The
  // string is not checked that way and has to keep matching the name used by the animation data.
  // The entry goes to AnimationMethods, so it does not make "Close" available to the editor action
  // lists served by EditorMethods.
  engine::AnimationMethods::Register<Box>("Close", &Box::Close);
  // BoredBehaviour goes to the state machine registry and has no ComponentTypes line, so its name
  // resolves for state machines but not as a component on a scene object. A new behaviour of this
  // sort belongs here, not in the component list.
  engine::StateMachineBehaviours::Register<BoredBehaviour>("BoredBehaviour");
  ComponentTypes::Register<PlayerMover>("PlayerMover");
  ComponentTypes::Register<ControlSpeedUp>("ControlSpeedUp");
  ComponentTypes::Register<PlayerPositionSaver>("PlayerPositionSaver");
  ComponentTypes::Register<PosPlayerInit>("PosPlayerInit");
  ComponentTypes::Register<ModelRotation>("ModelRotation");
  // AutoRecycle and ZRSoundFX live in the Utils namespace, which again stays out of the registered
  // string.
  ComponentTypes::Register<Utils::AutoRecycle>("AutoRecycle");
  ComponentTypes::Register<Utils::ZRSoundFX>("ZRSoundFX");
  ComponentTypes::Register<ZonePurchase>("ZonePurchase");
  ComponentTypes::Register<BuyZone>("BuyZone");
  ComponentTypes::Register<BuyZoneEffects>("BuyZoneEffects");
  ComponentTypes::Register<UnlockCommon>("UnlockCommon");
  ComponentTypes::Register<SetZoneOpenAfterBuy>("SetZoneOpenAfterBuy");
  ComponentTypes::Register<HideObjectAfterBuy>("HideObjectAfterBuy");
  ComponentTypes::Register<SaveStatusDirty>("SaveStatusDirty");
  ComponentTypes::Register<ChangeLevel>("ChangeLevel");
  ComponentTypes::Register<RoomHR>("RoomHR");
  ComponentTypes::Register<RoomUpgrade>("RoomUpgrade");
  ComponentTypes::Register<Reception>("Reception");
  // The capital C inside "SetPurChaseBuyZone" is part of the registered string. Copy it as it
  // stands when naming the component in content.
  ComponentTypes::Register<SetPurChaseBuyZone>("SetPurChaseBuyZone");
  ComponentTypes::Register<SetHaveReception>("SetHaveReception");
  ComponentTypes::Register<SetActiveBtnQuest>("SetActiveBtnQuest");
  ComponentTypes::Register<SetActiveBtnMap>("SetActiveBtnMap");
  ComponentTypes::Register<SaveMoneyAtZone>("SaveMoneyAtZone");
  ComponentTypes::Register<SaveMoneyFroster>("SaveMoneyFroster");
  // GoodsGenerator is plural while GoodSpawner and GoodRequest, further down, are singular. The
  // strings follow the class names exactly, so a name typed from memory with the wrong form finds
  // no entry from this list.
  ComponentTypes::Register<GoodsGenerator>("GoodsGenerator");
  ComponentTypes::Register<AutoFillGoods>("AutoFillGoods");
  ComponentTypes::Register<Shipper>("Shipper");
  ComponentTypes::Register<TriggerShipper>("TriggerShipper");
  ComponentTypes::Register<ItemSpawnerScalingAnimation>("ItemSpawnerScalingAnimation");
  ComponentTypes::Register<ChangeColorInteractionArea>("ChangeColorInteractionArea");
  ComponentTypes::Register<MoneyAreaTable>("MoneyAreaTable");
  ComponentTypes::Register<MoneyAreaBooth>("MoneyAreaBooth");
  ComponentTypes::Register<MoneyAreaFroster>("MoneyAreaFroster");
  ComponentTypes::Register<ButtonBuy>("ButtonBuy");
  // ProgressBarWithItems is entered long before ProgressBar. That works because each call passes
  // nothing but its own type and name and uses no result of another call, so related classes need
  // not be adjacent.
  ComponentTypes::Register<ProgressBarWithItems>("ProgressBarWithItems");
  ComponentTypes::Register<UpgradesPanel>("UpgradesPanel");
  ComponentTypes::Register<UpgradableItem>("UpgradableItem");
  ComponentTypes::Register<HireStaff>("HireStaff");
  ComponentTypes::Register<ManageUIUpgrade>("ManageUIUpgrade");
  ComponentTypes::Register<LockUIFirst>("LockUIFirst");
  ComponentTypes::Register<StaffMover>("StaffMover");
  // Three names end in StaffCleaner: this one, BonusStaffCleaner above and CountDownStaffCleaner
  // below. They are distinct classes, so search for the whole string, quotes included, when
  // tracing which one a scene uses.
  ComponentTypes::Register<StaffCleaner>("StaffCleaner");
  ComponentTypes::Register<StaffFiller>("StaffFiller");
  ComponentTypes::Register<StaffWaitPoint>("StaffWaitPoint");
  ComponentTypes::Register<GoodSpawner>("GoodSpawner");
  ComponentTypes::Register<Delivery>("Delivery");
  ComponentTypes::Register<GoodRequest>("GoodRequest");
  ComponentTypes::Register<SetCamMoveFollow>("SetCamMoveFollow");
  ComponentTypes::Register<SplinePlayAgain>("SplinePlayAgain");
  // CameraFollow comes from game/Camera, while FollowCamera, registered later, comes from
  // game/kit/UI. If the two strings were swapped, both lines would still compile and content would
  // silently receive the other class, so check the type against the string when editing either
  // line.
  ComponentTypes::Register<CameraFollow>("CameraFollow");
  ComponentTypes::Register<CameraMove>("CameraMove");
  ComponentTypes::Register<Opening>("Opening");
  ComponentTypes::Register<DelaySpawnZone>("DelaySpawnZone");
  ComponentTypes::Register<StarLevelSystem>("StarLevelSystem");
  ComponentTypes::Register<ScreenLevelUp>("ScreenLevelUp");
  ComponentTypes::Register<ItemAvailableLevelUp>("ItemAvailableLevelUp");
  ComponentTypes::Register<ManagerAds>("ManagerAds");
  ComponentTypes::Register<ManagerAnalytics>("ManagerAnalytics");
  ComponentTypes::Register<ManagerCustomEvent>("ManagerCustomEvent");
  ComponentTypes::Register<SetTrackingBuyZone>("SetTrackingBuyZone");
  ComponentTypes::Register<SetTrackingLiveOpsBuyZone>("SetTrackingLiveOpsBuyZone");
  ComponentTypes::Register<ManagerTransferMap>("ManagerTransferMap");
  ComponentTypes::Register<StoreBlock>("StoreBlock");
  ComponentTypes::Register<ManagerRewardOffline>("ManagerRewardOffline");
  ComponentTypes::Register<PanelBonus>("PanelBonus");
  // No include above carries the name of this class or of CountDownStaffCleaner on the next line,
  // so both arrive through a header named differently. Keep that in mind before removing an
  // include that seems to have no registration to match it.
  ComponentTypes::Register<PanelCountDownBonus>("PanelCountDownBonus");
  ComponentTypes::Register<CountDownStaffCleaner>("CountDownStaffCleaner");
  ComponentTypes::Register<SetTurnOnAdsReward>("SetTurnOnAdsReward");
  ComponentTypes::Register<CheckTutCompleted>("CheckTutCompleted");
  ComponentTypes::Register<CollectTrashFirst>("CollectTrashFirst");
  ComponentTypes::Register<FillGoodFirst>("FillGoodFirst");
  ComponentTypes::Register<HideTutAfterFillGoodFirst>("HideTutAfterFillGoodFirst");
  ComponentTypes::Register<OpenUIHRFirst>("OpenUIHRFirst");
  ComponentTypes::Register<SellGoodFirst>("SellGoodFirst");
  ComponentTypes::Register<SetAlreadyHaveShelfFirst>("SetAlreadyHaveShelfFirst");
  ComponentTypes::Register<SetCameraIntroduce>("SetCameraIntroduce");
  ComponentTypes::Register<TakeGoodFirst>("TakeGoodFirst");
  ComponentTypes::Register<TimeLineStore>("TimeLineStore");
  ComponentTypes::Register<TutTakeCupToFroster>("TutTakeCupToFroster");
  // The three WaitBuyZone classes differ only in their endings, Done, ShowTut and ShowUI. Each
  // ending selects a different class, so a shortened "WaitBuyZone" has no entry here.
  ComponentTypes::Register<WaitBuyZoneDone>("WaitBuyZoneDone");
  ComponentTypes::Register<WaitBuyZoneShowTut>("WaitBuyZoneShowTut");
  ComponentTypes::Register<WaitBuyZoneShowUI>("WaitBuyZoneShowUI");
  ComponentTypes::Register<TutorialTextView>("TutorialTextView");
  ComponentTypes::Register<PanelTutorial>("PanelTutorial");
  ComponentTypes::Register<PointerArrow>("PointerArrow");
  // The two toggle classes need the UI qualifier, while PanelSetting just below, whose header sits
  // in the same game/UI folder, does not. The folder of a header therefore does not tell you which
  // namespace to write in the template argument.
  ComponentTypes::Register<UI::ToggleSwitch>("ToggleSwitch");
  ComponentTypes::Register<UI::ToggleSwitchColorChange>("ToggleSwitchColorChange");
  ComponentTypes::Register<PanelSetting>("PanelSetting");
  ComponentTypes::Register<ScreenRateUs>("ScreenRateUs");
  ComponentTypes::Register<SetActiveRateUs>("SetActiveRateUs");
  ComponentTypes::Register<PanelOfflineReward>("PanelOfflineReward");
  ComponentTypes::Register<PanelChangeRoom>("PanelChangeRoom");
  ComponentTypes::Register<PanelCompleted>("PanelCompleted");
  ComponentTypes::Register<PanelDelivery>("PanelDelivery");
  ComponentTypes::Register<PanelDeliveryNextOrder>("PanelDeliveryNextOrder");
  ComponentTypes::Register<PanelLockRoom>("PanelLockRoom");
  // AnimationButton and ButtonAnimations, which is registered further down, are the same words in
  // a different order but separate classes from separate headers. Content must use the order that
  // belongs to the class it wants.
  ComponentTypes::Register<AnimationButton>("AnimationButton");
  ComponentTypes::Register<ButtonStore>("ButtonStore");
  ComponentTypes::Register<ClientView>("ClientView");
  ComponentTypes::Register<CurrencyMovement>("CurrencyMovement");
  ComponentTypes::Register<InventoryFillRateView>("InventoryFillRateView");
  ComponentTypes::Register<NotifyButton>("NotifyButton");
  ComponentTypes::Register<UILookAtCamera>("UILookAtCamera");
  ComponentTypes::Register<BindTextValue>("BindTextValue");
  ComponentTypes::Register<LastRowGridLayout>("LastRowGridLayout");
  ComponentTypes::Register<ManagerPanelCheat>("ManagerPanelCheat");
  ComponentTypes::Register<BtnCheatSpeed>("BtnCheatSpeed");
  // The display's controls that content wires to a button's click.
  engine::EditorMethods::Register<ButtonStore>("GotoScene", &ButtonStore::GotoScene);
  // The component registration of a class does not expose its methods by name, so each method that
  // content calls needs its own line like this one. PanelCompleted itself was entered earlier in
  // the function, as were the other classes whose methods are listed here. Keeping that order
  // makes it easy to see that a class and its methods are both present.
  engine::EditorMethods::Register<PanelCompleted>("ShowTutAtTrigger", &PanelCompleted::ShowTutAtTrigger);
  engine::EditorMethods::Register<PanelSetting>("OnClickBtnClose", &PanelSetting::OnClickBtnClose);
  // One class can have several entries. UIManager gets one call for CheatMoney and another for
  // CheatGem, each pairing its own string with its own member pointer.
  engine::EditorMethods::Register<UIManager>("CheatMoney", &UIManager::CheatMoney);
  engine::EditorMethods::Register<UIManager>("CheatGem", &UIManager::CheatGem);
  // Four ManagerPanelCheat methods are listed one by one from here. A method added to the class
  // later does not become callable by name until it gets a line too.
  engine::EditorMethods::Register<ManagerPanelCheat>("OnCheatAdsInter", &ManagerPanelCheat::OnCheatAdsInter);
  engine::EditorMethods::Register<ManagerPanelCheat>("OnCheatAdsRV", &ManagerPanelCheat::OnCheatAdsRV);
  engine::EditorMethods::Register<ManagerPanelCheat>("OnOpenAll", &ManagerPanelCheat::OnOpenAll);
  engine::EditorMethods::Register<ManagerPanelCheat>("SetActiveListBtn",
                                                     &ManagerPanelCheat::SetActiveListBtn);
  // The string and the pointer are paired only by standing in the same call. If OnClickAddSpeed
  // and OnClickAddReduce have the same signature, exchanging their strings would compile and make
  // each button run the other's method.
  engine::EditorMethods::Register<BtnCheatSpeed>("OnClickAddSpeed", &BtnCheatSpeed::OnClickAddSpeed);
  engine::EditorMethods::Register<BtnCheatSpeed>("OnClickAddReduce", &BtnCheatSpeed::OnClickAddReduce);
  ComponentTypes::Register<Trigger>("Trigger");
  ComponentTypes::Register<Backpack>("Backpack");
  ComponentTypes::Register<SpecialBackpack>("SpecialBackpack");
  ComponentTypes::Register<Placement>("Placement");
  ComponentTypes::Register<BuyableItem>("BuyableItem");
  ComponentTypes::Register<UnlockableItem>("UnlockableItem");
  ComponentTypes::Register<ResourcesSystem>("ResourcesSystem");
  ComponentTypes::Register<PlayerAnimations>("PlayerAnimations");
  // This is the one component string that carries a namespace prefix, written with a dot and not
  // with the C++ "::". Content has to say "Kestrolane.PlayerMovement" in full; a plain
  // "PlayerMovement" is not registered here. Do not shorten it to match its neighbours.
  // PlayerMover, registered earlier, is another class again.
  ComponentTypes::Register<PlayerMovement>("Kestrolane.PlayerMovement");
  ComponentTypes::Register<PlayerCamera>("PlayerCamera");
  ComponentTypes::Register<ButtonInteractive>("ButtonInteractive");
  ComponentTypes::Register<ProgressBar>("ProgressBar");
  ComponentTypes::Register<ResourceCounter>("ResourceCounter");
  ComponentTypes::Register<ShopPanel>("ShopPanel");
  ComponentTypes::Register<PanelOpener>("PanelOpener");
  ComponentTypes::Register<ButtonAnimations>("ButtonAnimations");
  ComponentTypes::Register<ButtonLink>("ButtonLink");
  ComponentTypes::Register<FollowCamera>("FollowCamera");
  // The headers under game/kit/Example declare classes in two namespaces. The seven from here to
  // MaterialChanger are in SimpleGame, and the six that follow are in Example. Neither prefix
  // reaches the strings, so "Tree" and "Market" take up plain names in the shared component list.
  ComponentTypes::Register<SimpleGame::Tree>("Tree");
  ComponentTypes::Register<SimpleGame::Fruit>("Fruit");
  ComponentTypes::Register<SimpleGame::Garden>("Garden");
  ComponentTypes::Register<SimpleGame::Market>("Market");
  ComponentTypes::Register<SimpleGame::PriceItem>("PriceItem");
  ComponentTypes::Register<SimpleGame::PlayerPicker>("PlayerPicker");
  ComponentTypes::Register<SimpleGame::MaterialChanger>("MaterialChanger");
  ComponentTypes::Register<Example::BackpackItemsAdder>("BackpackItemsAdder");
  ComponentTypes::Register<Example::BackpackPreview>("BackpackPreview");
  ComponentTypes::Register<Example::ProgressBarPreview>("ProgressBarPreview");
  ComponentTypes::Register<Example::ProgressBarWithItemsPreview>("ProgressBarWithItemsPreview");
  // "UnlockableBox" is a separate entry from both "Box" and "UnlockableItem". The resemblance in
  // the names creates no link between the registrations.
  ComponentTypes::Register<Example::UnlockableBox>("UnlockableBox");
  // The string keeps the single g of the class name, and content must do the same.
  ComponentTypes::Register<Example::Debuger>("Debuger");
  ComponentTypes::Register<PanelInfoStore>("PanelInfoStore");
  ComponentTypes::Register<PanelLockStore>("PanelLockStore");
  ComponentTypes::Register<CollisionBlockStore>("CollisionBlockStore");
  ComponentTypes::Register<ControlTransferMap>("ControlTransferMap");
  ComponentTypes::Register<CustomerSpawner>("CustomerSpawner");
  ComponentTypes::Register<StoreZone>("StoreZone");
  ComponentTypes::Register<EnterPoint>("EnterPoint");
  ComponentTypes::Register<ClientAround>("ClientAround");
  ComponentTypes::Register<CarController>("CarController");

  // Unlike the static Register calls above, asset kinds are added to an object. They go to
  // whichever SharedAssetKinds Current() returns at this moment, so it has to be the one that
  // asset files will be read with. The reference is fetched once and reused for the three calls
  // below.
  sharedvars::SharedAssetKinds& kinds = sharedvars::SharedAssetKinds::Current();
  // The three Scriptable classes are registered as asset kinds and not as components, so their
  // names work in asset files but not as components in a scene. GlobalSO, whose header is in the
  // same game/StoreV2 folder, is on the component side instead.
  kinds.Register<ScriptableListInt>("ScriptableListInt");
  kinds.Register<ScriptableRuntimeAnimator>("ScriptableRuntimeAnimator");
  // "ScriptablePlayer" and the component "Player" are separate names in separate registries, so
  // neither can be used in place of the other.
  kinds.Register<ScriptablePlayer>("ScriptablePlayer");

  // Methods that editor action lists call.
  engine::EditorMethods::Register<Froster>("FillFroster", &Froster::FillFroster);
  // Action lists refer to this method as "OnPlayerComin". If the C++ method is ever renamed,
  // change the pointer and keep the string, or the lists that use it will no longer find it.
  engine::EditorMethods::Register<Froster>("OnPlayerComin", &Froster::OnPlayerComin);
  // The class name has one f and the method name has two. The string repeats the method's
  // spelling, so an action list has to write "SpawnConffetti" even though it targets a
  // PoolConfetti.
  engine::EditorMethods::Register<PoolConfetti>("SpawnConffetti", &PoolConfetti::SpawnConffetti);
}

}  // namespace Kestrolane
