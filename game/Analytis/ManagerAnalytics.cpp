/*
 * Sends funnel steps to AnalyticsHelper, or only to the log while isTest is set. Steps are named
 * through a table indexed by the StepName value, and both senders strip a leading underscore
 * before passing the name on. The first instance to wake registers itself, survives scene loads
 * and reports the opening steps from Start, using a stored preference to send the FirstOpen step
 * only while that preference is still zero.
 */
#include "game/Analytis/ManagerAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"

namespace Kestrolane {

namespace {

// This is the preference key, separate from the step text of the same spelling in the table.
// Changing it would make existing installs look new and report the FirstOpen step again.
constexpr const char* kFirstOpen = "FirstOpen";

// Position is meaning here: ToString uses the enum value as the index, so 0 gives "FirstOpen", 1
// gives "Start" and 2 gives "_1_PickMoneyFirst". The entries must keep the order of StepName, and
// they are not grouped by prefix throughout ("_1_DeliveryUnlock" follows "_5_BathTissueUnlock2"),
// so sorting or regrouping them would rename steps. Too many entries fail to compile, but too few
// compile and leave empty names at the end.
constexpr std::array<std::string_view, ManagerAnalytics::kStepNameCount> kStepNames = {
    "FirstOpen",
    "Start",
    "_1_PickMoneyFirst",
    "_1_CashierUnlock1",
    "_1_SodaUnlock1",
    "_1_SodaSpawnerUnlock",
    "_1_SodaUnlock2",
    "_1_SnackUnlock1",
    "_1_HireReception1",
    "_1_HRUnlock",
    "_1_UpgradeRoomUnlock",
    "_1_SnackUnlock2",
    "_1_SodaUnlock3",
    "_1_TowTableUnlock",
    "_1_FrosterUnlock1",
    "_1_SnackUnlock3",
    "_1_CashierUnlock2",
    "_1_HireReception2",
    "_1_SnackUnlock4",
    "_1_SnackUnlock5",
    "_1_SnackUnlock6",
    "_1_FrosterUnlock2",
    "_1_ChairUnlock1",
    "_1_SandwichUnlock1",
    "_1_ChairUnlock2",
    "_1_ChairUnlock3",
    "_1_SandwichUnlock2",
    "_1_SandwichUnlock3",
    "_1_IceCreamUnlock1",
    "_1_IceCreamUnlock2",
    "_1_IceCreamUnlock3",
    "_2_CashierUnlock1",
    "_2_ColdDrinkUnlock1",
    "_2_ColdDrinkSpawner",
    "_2_ColdDrinkUnlock2",
    "_2_ChipUnlock1",
    "_2_HireReception1",
    "_2_HRUnlock",
    "_2_UpgradeRoomUnlock",
    "_2_ChairVipCoffeeUnlock",
    "_2_ChipUnlock2",
    "_2_CashierUnlock2",
    "_2_HireReception2",
    "_2_ColdDrinkUnlock3",
    "_2_TowChairFrontUnlock",
    "_2_ChewingGumUnlock1",
    "_2_TableUnlock1",
    "_2_ChewingGumUnlock2",
    "_2_TableUnlock2",
    "_2_TableUnlock3",
    "_2_OrangeUnlock",
    "_2_CakeUnlock1",
    "_2_CakeUnlock2",
    "_4_CashierUnlock1",
    "_4_CandyUnlock1",
    "_4_CandySpawnerUnlock",
    "_4_CandyUnlock2",
    "_4_HireReception1",
    "_4_HRUnlock",
    "_4_UpgradeRoomUnlock",
    "_4_JuiceUnlock1",
    "_4_JuiceUnlock23",
    "_4_CashierUnlock2",
    "_4_HireReception2",
    "_4_TableUnlock1",
    "_4_MilkUnlock1",
    "_4_TableUnlock2",
    "_4_MilkUnlock2",
    "_4_TableUnlock3",
    "_4_BananaUnlock1",
    "_4_TableUnlock4",
    "_4_BananaUnlock2",
    "_4_TableUnlock5",
    "_4_ChocolateBarUnlock1",
    "_4_TableUnlock6",
    "_4_TableUnlock7",
    "_4_ChocolateBarUnlock2",
    "_3_CashierUnlock1",
    "_3_LampShelfUnlock1",
    "_3_LampspawnerUnlock1",
    "_3_LampShelfUnlock2",
    "_3_PillowSofaShelfUnlock1",
    "_3_ReceptionUnlock1",
    "_3_RoomUnlockHR1",
    "_3_RoomUnlockUpgrade1",
    "_3_PillowSofaShelfUnlock2",
    "_3_LampShelfUnlock3",
    "_3_LivingRoomUnlock1",
    "_3_PillowSofaShelfUnlock3",
    "_3_CashierUnlock2",
    "_3_ReceptionUnlock2",
    "_3_PillowSofaShelfUnlock4",
    "_3_PillowSofaShelfUnlock5",
    "_3_PillowSofaShelfUnlock6",
    "_3_KitchenUnlock1",
    "_3_DecorShelfUnlock1",
    "_3_OfficeRoomUnlock1",
    "_3_DecorShelfUnlock2",
    "_3_DecorShelfUnlock3",
    "_3_BoxShelfUnlock1",
    "_3_BoxShelfUnlock2",
    "_3_BoxShelfUnlock3",
    "_5_CashierUnlock1",
    "_5_ProteinUnlock1",
    "_5_ProteinUnlockspawnerUnlock1",
    "_5_ProteinUnlock2",
    "_5_WineUnlock1",
    "_5_ReceptionUnlock1",
    "_5_RoomUnlockHR1",
    "_5_RoomUnlockUpgrade1",
    "_5_ParkCartUnlock1",
    "_5_WineUnlock2",
    "_5_CashierUnlock2",
    "_5_ReceptionUnlock2",
    "_5_ProteinUnlock3",
    "_5_ParkCartUnlock2",
    "_5_MeatUnlock1",
    "_5_ParkCartUnlock3",
    "_5_MeatUnlock2",
    "_5_PetgoodUnlock1",
    "_5_BathTissueUnlock1",
    "_5_BathTissueUnlock2",
    "_1_DeliveryUnlock",
    "_1_TrollyCartUnlock1",
    "_1_TrollyCartUnlock2",
    "_1_TrollyCartUnlock3",
    "_2_ParkCartUnlock1",
    "_2_ParkCartUnlock2",
    "_2_ParkCartUnlock3",
    "_3_ParkCartUnlock1",
    "_3_ParkCartUnlock2",
    "_3_ParkCartUnlock3",
    "_4_TrollyCartUnlock1",
    "_4_TrollyCartUnlock2",
    "_4_TrollyCartUnlock3",
    "_2_DeliveryUnlock",
    "_6_PickMoneyFirst",
    "_6_Opening",
    "_6_CashierUnlock1",
    "_6_BooksUnlock1",
    "_6_BooksSpawnerUnlock1",
    "_6_BookUnlock2",
    "_6_ComicUnlock1",
    "_6_ReceptionUnlock1",
    "_6_HRUnlock",
    "_6_UpgradeRoomUnlock",
    "_6_StationeryUnlock1",
    "_6_ComicUnlock2",
    "_6_StationeryUnlock2",
    "_6_BookCafeUnlock1",
    "_6_TowTableUnlock1",
    "_6_DeliveryUnlock1",
    "_6_CashierUnlock2",
    "_6_ReceptionUnlock2",
    "_6_BookUnlock3",
    "_6_MagazineUnlock1",
    "_6_BookCafeUnlock2",
    "_6_MugsUnlock1",
    "_6_BookUnlock4",
    "_6_MagazineUnlock2",
    "_6_MugsUnlock2",
    "_6_ToyUnlock1",
    "_6_NewsPaperUnlock1",
    "_6_ToyUnlock2",
    "_6_NewsPaperUnlock2",
    "_1_Opening",
    "_2_Opening",
    "_3_Opening",
    "_4_Opening",
    "_5_Opening",
    "_2_PickMoneyFirst",
    "_3_PickMoneyFirst",
    "_4_PickMoneyFirst",
    "_5_PickMoneyFirst",
    "_7_PickMoneyFirst",
    "_7_Opening",
    "_7_ShelfFlowerUnlock1",
    "_7_FlowerSpawnerUnlock",
    "_7_ShelfFlowerUnlock2",
    "_7_ShelfFruitUnlock1",
    "_7_ReceptionUnlock1",
    "_7_RoomHRUnlock",
    "_7_RoomUpgradeUnlock",
    "_7_ShelfFruitUnlock2",
    "_7_ShelfFlowerUnlock3",
    "_7_SushiUnlock1",
    "_7_Table1AndTable2Unlock",
    "_7_ShelfFruitUnlock3",
    "_7_DeliveryAreaUnlock",
    "_7_CashierUnlock2",
    "_7_ReceptionUnlock2",
    "_7_ShelfVegetableUnlock1",
    "_7_FishUnlock1",
    "_7_ShelfVegetableUnlock2",
    "_7_SushiUnlock2",
    "_7_ChairUnlock1",
    "_7_LobsterUnlock1",
    "_7_ShelfVegetableUnlock3",
    "_7_ChairUnlock2",
    "_7_FishUnlock2",
    "_7_ChairUnlock3",
    "_7_LobsterUnlock2",
    "_7_FishUnlock3",
    "_7_LobsterUnlock3",
    "_7_CashierUnlock1",
};

// The registration lives in the runtime's statics, where Awake, Start and OnDestroy all reach it
// through Statics().
struct ManagerAnalyticsStatics {
  engine::Ref<ManagerAnalytics> instance;
};

ManagerAnalyticsStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerAnalyticsStatics>();
}

}  // namespace

// Null until the first Awake has registered an instance, and again after that instance is
// destroyed, so callers need a check.
ManagerAnalytics* ManagerAnalytics::instance() {
  return Statics().instance.Get();
}

std::string_view ManagerAnalytics::ToString(StepName step) {
  const auto index = static_cast<size_t>(step);
  // A value past the table yields an empty view instead of reading out of bounds; a negative one
  // would turn into a huge size_t and fail the same test. The views point at string literals, so
  // they stay valid for the whole run.
  return index < kStepNames.size() ? kStepNames[index] : std::string_view{};
}

std::string ManagerAnalytics::RemoveLeadingDash(std::string_view text) {
  // Strips one underscore at most: "_1_SodaUnlock1" becomes "1_SodaUnlock1", while "Start" passes
  // unchanged. The empty test must come first, because front() on an empty view is undefined.
  if (!text.empty() && text.front() == '_') text.remove_prefix(1);
  return std::string(text);
}

void ManagerAnalytics::Awake() {
  // A later copy destroys its own object and returns before registering or being kept across
  // loads, so the first instance stays in place.
  if (Statics().instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  Statics().instance = engine::Ref<ManagerAnalytics>(this);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

void ManagerAnalytics::Start() {
  // Without this check a copy rejected in Awake could report the opening steps a second time.
  if (instance() != this) return;
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // A missing key reads as 0, so a fresh install sends FirstOpen and then Start. Once the key
  // holds 1, only Start is sent. The key is set in test mode too, where the step is merely logged.
  if (store.GetInt(kFirstOpen, 0) == 0) {
    SendFunnel_Start(ToString(StepName::FirstOpen));
    store.SetInt(kFirstOpen, 1);
    // Flushing here avoids relying on a later save; if the flag were lost, the next launch would
    // send FirstOpen again.
    store.Flush();
  }
  SendFunnel_Start(ToString(StepName::Start));
}

void ManagerAnalytics::OnDestroy() {
  // A rejected copy is destroyed while the first instance is still registered, so the slot is
  // cleared only by its owner.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ManagerAnalytics::SendFunnel_Start(std::string_view name) {
  // The name is trimmed before the test branch, so the log shows exactly the text that would be
  // sent.
  const std::string step = RemoveLeadingDash(name);
  if (isTest) {
    engine::Runtime::Current().GetLog().Info("SendFunnel_Start: " + step);
    return;
  }
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_Start(step);
}

void ManagerAnalytics::SendFunnel_Finish(std::string_view name) {
  // The same trimming as in SendFunnel_Start gives both ends of a step an identical name; without
  // it "_1_HRUnlock" would start as "1_HRUnlock" and finish under another name.
  const std::string step = RemoveLeadingDash(name);
  if (isTest) {
    engine::Runtime::Current().GetLog().Info("SendFunnel_Finish: " + step);
    return;
  }
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_End(step);
}

}  // namespace Kestrolane
