/*
 * Numbers the game's progress steps and declares the object that reports the start and finish of
 * each one. A caller holds a StepName, turns it into text with ToString and passes that text to
 * SendFunnel_Start or SendFunnel_Finish, so the enumerator's spelling is what travels, not its
 * number. The values run from 0 to 204 without a gap, and EnumValues and kStepNameCount both
 * depend on that. The object is reached through instance(), whose result SetTrackingBuyZone tests
 * for null before it sends anything.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// The game's funnel steps: the first open, each launch, and each buy zone's first entry and
// purchase. Kept across scene loads by the first instance; a later copy removes its own object. In
// test mode the steps are only logged.
class ManagerAnalytics : public engine::Behaviour {
 public:
  // A step's value is its position in the list. A leading "_" is followed by the store's number.
  enum class StepName {
    // Also the default of SetTrackingBuyZone::stepName, so a zone whose step was not set reports
    // itself as "FirstOpen".
    FirstOpen = 0,
    Start = 1,
    _1_PickMoneyFirst = 2,
    _1_CashierUnlock1 = 3,
    _1_SodaUnlock1 = 4,
    _1_SodaSpawnerUnlock = 5,
    _1_SodaUnlock2 = 6,
    _1_SnackUnlock1 = 7,
    _1_HireReception1 = 8,
    _1_HRUnlock = 9,
    _1_UpgradeRoomUnlock = 10,
    _1_SnackUnlock2 = 11,
    _1_SodaUnlock3 = 12,
    _1_TowTableUnlock = 13,
    _1_FrosterUnlock1 = 14,
    _1_SnackUnlock3 = 15,
    _1_CashierUnlock2 = 16,
    _1_HireReception2 = 17,
    _1_SnackUnlock4 = 18,
    _1_SnackUnlock5 = 19,
    _1_SnackUnlock6 = 20,
    _1_FrosterUnlock2 = 21,
    _1_ChairUnlock1 = 22,
    _1_SandwichUnlock1 = 23,
    _1_ChairUnlock2 = 24,
    _1_ChairUnlock3 = 25,
    _1_SandwichUnlock2 = 26,
    _1_SandwichUnlock3 = 27,
    _1_IceCreamUnlock1 = 28,
    _1_IceCreamUnlock2 = 29,
    _1_IceCreamUnlock3 = 30,
    _2_CashierUnlock1 = 31,
    _2_ColdDrinkUnlock1 = 32,
    _2_ColdDrinkSpawner = 33,
    _2_ColdDrinkUnlock2 = 34,
    _2_ChipUnlock1 = 35,
    _2_HireReception1 = 36,
    _2_HRUnlock = 37,
    _2_UpgradeRoomUnlock = 38,
    _2_ChairVipCoffeeUnlock = 39,
    _2_ChipUnlock2 = 40,
    _2_CashierUnlock2 = 41,
    _2_HireReception2 = 42,
    _2_ColdDrinkUnlock3 = 43,
    _2_TowChairFrontUnlock = 44,
    _2_ChewingGumUnlock1 = 45,
    _2_TableUnlock1 = 46,
    _2_ChewingGumUnlock2 = 47,
    _2_TableUnlock2 = 48,
    _2_TableUnlock3 = 49,
    _2_OrangeUnlock = 50,
    _2_CakeUnlock1 = 51,
    _2_CakeUnlock2 = 52,
    // Store 4 takes 53 to 76 and store 3 follows with 77 to 101, so a larger value does not mean a
    // later store.
    _4_CashierUnlock1 = 53,
    _4_CandyUnlock1 = 54,
    _4_CandySpawnerUnlock = 55,
    _4_CandyUnlock2 = 56,
    _4_HireReception1 = 57,
    _4_HRUnlock = 58,
    _4_UpgradeRoomUnlock = 59,
    _4_JuiceUnlock1 = 60,
    _4_JuiceUnlock23 = 61,
    _4_CashierUnlock2 = 62,
    _4_HireReception2 = 63,
    _4_TableUnlock1 = 64,
    _4_MilkUnlock1 = 65,
    _4_TableUnlock2 = 66,
    _4_MilkUnlock2 = 67,
    _4_TableUnlock3 = 68,
    _4_BananaUnlock1 = 69,
    _4_TableUnlock4 = 70,
    _4_BananaUnlock2 = 71,
    _4_TableUnlock5 = 72,
    _4_ChocolateBarUnlock1 = 73,
    _4_TableUnlock6 = 74,
    _4_TableUnlock7 = 75,
    _4_ChocolateBarUnlock2 = 76,
    _3_CashierUnlock1 = 77,
    _3_LampShelfUnlock1 = 78,
    _3_LampspawnerUnlock1 = 79,
    _3_LampShelfUnlock2 = 80,
    _3_PillowSofaShelfUnlock1 = 81,
    _3_ReceptionUnlock1 = 82,
    _3_RoomUnlockHR1 = 83,
    _3_RoomUnlockUpgrade1 = 84,
    _3_PillowSofaShelfUnlock2 = 85,
    _3_LampShelfUnlock3 = 86,
    _3_LivingRoomUnlock1 = 87,
    _3_PillowSofaShelfUnlock3 = 88,
    _3_CashierUnlock2 = 89,
    _3_ReceptionUnlock2 = 90,
    _3_PillowSofaShelfUnlock4 = 91,
    _3_PillowSofaShelfUnlock5 = 92,
    _3_PillowSofaShelfUnlock6 = 93,
    _3_KitchenUnlock1 = 94,
    _3_DecorShelfUnlock1 = 95,
    _3_OfficeRoomUnlock1 = 96,
    _3_DecorShelfUnlock2 = 97,
    _3_DecorShelfUnlock3 = 98,
    _3_BoxShelfUnlock1 = 99,
    _3_BoxShelfUnlock2 = 100,
    _3_BoxShelfUnlock3 = 101,
    _5_CashierUnlock1 = 102,
    _5_ProteinUnlock1 = 103,
    _5_ProteinUnlockspawnerUnlock1 = 104,
    _5_ProteinUnlock2 = 105,
    _5_WineUnlock1 = 106,
    _5_ReceptionUnlock1 = 107,
    _5_RoomUnlockHR1 = 108,
    _5_RoomUnlockUpgrade1 = 109,
    _5_ParkCartUnlock1 = 110,
    _5_WineUnlock2 = 111,
    _5_CashierUnlock2 = 112,
    _5_ReceptionUnlock2 = 113,
    _5_ProteinUnlock3 = 114,
    _5_ParkCartUnlock2 = 115,
    _5_MeatUnlock1 = 116,
    _5_ParkCartUnlock3 = 117,
    _5_MeatUnlock2 = 118,
    _5_PetgoodUnlock1 = 119,
    _5_BathTissueUnlock1 = 120,
    _5_BathTissueUnlock2 = 121,
    // From here the list returns to stores that already have a block: 122 to 125 belong to store
    // 1, 126 to 128 to store 2, and so on. A store's steps therefore do not form one range, and
    // only the number in the name tells which store a step belongs to.
    _1_DeliveryUnlock = 122,
    _1_TrollyCartUnlock1 = 123,
    _1_TrollyCartUnlock2 = 124,
    _1_TrollyCartUnlock3 = 125,
    _2_ParkCartUnlock1 = 126,
    _2_ParkCartUnlock2 = 127,
    _2_ParkCartUnlock3 = 128,
    _3_ParkCartUnlock1 = 129,
    _3_ParkCartUnlock2 = 130,
    _3_ParkCartUnlock3 = 131,
    _4_TrollyCartUnlock1 = 132,
    _4_TrollyCartUnlock2 = 133,
    _4_TrollyCartUnlock3 = 134,
    _2_DeliveryUnlock = 135,
    _6_PickMoneyFirst = 136,
    _6_Opening = 137,
    _6_CashierUnlock1 = 138,
    _6_BooksUnlock1 = 139,
    _6_BooksSpawnerUnlock1 = 140,
    _6_BookUnlock2 = 141,
    _6_ComicUnlock1 = 142,
    _6_ReceptionUnlock1 = 143,
    _6_HRUnlock = 144,
    _6_UpgradeRoomUnlock = 145,
    _6_StationeryUnlock1 = 146,
    _6_ComicUnlock2 = 147,
    _6_StationeryUnlock2 = 148,
    _6_BookCafeUnlock1 = 149,
    _6_TowTableUnlock1 = 150,
    _6_DeliveryUnlock1 = 151,
    _6_CashierUnlock2 = 152,
    _6_ReceptionUnlock2 = 153,
    _6_BookUnlock3 = 154,
    _6_MagazineUnlock1 = 155,
    _6_BookCafeUnlock2 = 156,
    _6_MugsUnlock1 = 157,
    _6_BookUnlock4 = 158,
    _6_MagazineUnlock2 = 159,
    _6_MugsUnlock2 = 160,
    _6_ToyUnlock1 = 161,
    _6_NewsPaperUnlock1 = 162,
    _6_ToyUnlock2 = 163,
    _6_NewsPaperUnlock2 = 164,
    // The openings of stores 1 to 5 sit together at 165 to 169, while stores 6 and 7 have theirs
    // inside their own blocks, at 137 and 175.
    _1_Opening = 165,
    _2_Opening = 166,
    _3_Opening = 167,
    _4_Opening = 168,
    _5_Opening = 169,
    _2_PickMoneyFirst = 170,
    _3_PickMoneyFirst = 171,
    _4_PickMoneyFirst = 172,
    _5_PickMoneyFirst = 173,
    _7_PickMoneyFirst = 174,
    _7_Opening = 175,
    _7_ShelfFlowerUnlock1 = 176,
    _7_FlowerSpawnerUnlock = 177,
    _7_ShelfFlowerUnlock2 = 178,
    _7_ShelfFruitUnlock1 = 179,
    _7_ReceptionUnlock1 = 180,
    _7_RoomHRUnlock = 181,
    _7_RoomUpgradeUnlock = 182,
    _7_ShelfFruitUnlock2 = 183,
    _7_ShelfFlowerUnlock3 = 184,
    _7_SushiUnlock1 = 185,
    _7_Table1AndTable2Unlock = 186,
    _7_ShelfFruitUnlock3 = 187,
    _7_DeliveryAreaUnlock = 188,
    _7_CashierUnlock2 = 189,
    _7_ReceptionUnlock2 = 190,
    _7_ShelfVegetableUnlock1 = 191,
    _7_FishUnlock1 = 192,
    _7_ShelfVegetableUnlock2 = 193,
    _7_SushiUnlock2 = 194,
    _7_ChairUnlock1 = 195,
    _7_LobsterUnlock1 = 196,
    _7_ShelfVegetableUnlock3 = 197,
    _7_ChairUnlock2 = 198,
    _7_FishUnlock2 = 199,
    _7_ChairUnlock3 = 200,
    _7_LobsterUnlock2 = 201,
    _7_FishUnlock3 = 202,
    _7_LobsterUnlock3 = 203,
    // The highest value, although the same store's second cashier is 189. A step added after it
    // takes 205, and kStepNameCount then has to become 206; inserting one higher up would shift
    // the positions of those that follow.
    _7_CashierUnlock1 = 204
  };
  // One more than the last value: 204 + 1 = 205. If it were smaller, EnumValues would leave out
  // the last steps; if larger, it would yield values that have no enumerator.
  static constexpr size_t kStepNameCount = 205;

  // Found through the type of its argument, whose value is not used. It casts each index to a step
  // instead of listing them, so element 31 is _2_CashierUnlock1; this holds only while the values
  // have no gaps.
  friend constexpr std::array<StepName, kStepNameCount> EnumValues(StepName) {
    std::array<StepName, kStepNameCount> values{};
    for (size_t i = 0; i < kStepNameCount; ++i) values[i] = static_cast<StepName>(i);
    return values;
  }

  static ManagerAnalytics* instance();

  // The step's name as declared, leading "_" included; empty for a value outside the list.
  static std::string_view ToString(StepName step);
  // Removes one leading "_": "__x" gives "_x", a name without it stays as it is.
  static std::string RemoveLeadingDash(std::string_view text);

  // SetTrackingBuyZone passes the text of ToString with its leading "_" still in place, such as
  // "_1_SodaUnlock1". The view does not own its characters, so they have to outlive the call.
  void SendFunnel_Start(std::string_view name);
  // SetTrackingBuyZone calls this on every spawned notice without checking whether a start was
  // sent, so a finish can come without a start before it.
  void SendFunnel_Finish(std::string_view name);

  bool isTest = false;

  // Offers the field to the visitor under a text key. The key is separate from the member's name,
  // so renaming the member alone leaves what the visitor sees unchanged.
  template <class V>
  void VisitFields(V& v) {
    v("isTest", isTest);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Kestrolane
