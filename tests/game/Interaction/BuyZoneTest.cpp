/*
 * Buys a zone by standing the player on its pad and follows the money, the remainder, the flying
 * bills and the saved record together. Build makes the whole store, StepOn and StepOff move the
 * player into and out of the pad's trigger, and FramesOfPayment runs the payment to its stop.
 * Restart followed by Build is how a test reads back what was saved, while Fresh also empties the
 * storage. Several tests rest on one sum: the player's money plus what has been paid in stays at
 * the starting 1000.
 */
#include "game/Interaction/BuyZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Model/PlayerData.h"
#include "game/Player/Player.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/SavedRecord.h"
#include "game/Systems/ZonePurchase.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletSetup.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

// A station that takes nothing.
class PadTestStation : public GoodsHolder {
 public:
  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override { return true; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}
};

// Counts the bills taken from the pool: each take enables the bill.
class PadBillCounter : public engine::Behaviour {
 public:
  // Static because the pool makes the bills from a template and the tests hold no pointer to them.
  // Build sets it back to zero.
  static inline int taken = 0;
  template <class V>
  void VisitFields(V&) {}

 protected:
  void OnEnable() override { ++taken; }
};

constexpr int32_t kZoneId = 41;

// A locked zone whose pad (a 2 × 2 × 2 trigger at the origin) is shown at start, its station, and
// the player at (10, 0, 0) with the money saved as a currency. Build() makes the same store again
// after a restart.
class BuyZonePadTest : public testing::GameTest {
 protected:
  // Every pointer the fixture keeps is set anew here, so after a Restart none of them may be used
  // until Build has run again.
  void Build(int32_t price) {
    // Registered before the template is loaded, since the template refers to the component by this
    // name.
    engine::ComponentTypes::Register<PadBillCounter>("PadBillCounter");
    Write("templates/PadBill.template.json",
          R"({"objects": [{"name": "PadBill", "components": [{"type": "PadBillCounter", "fields": {}}]}]})");
    auto& assets = sharedvars::SharedAssets::Current();
    money = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "pad_money");
    // Stored under the key "pad_money", which the crash test reads straight from the storage.
    money->SetPersistence(sharedvars::Persistence::Currency());
    move = &assets.Create<sharedvars::ScriptableVector2>("input_move", "pad_move");
    auto* gem = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerGem", "pad_gem");
    auto* ref = &assets.Create<ScriptablePlayer>("SO_PlayerRef", "pad_player");
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    // Kept inactive while the list is filled, so GlobalSO comes to life with all four assets in
    // it.
    registry.SetActive(false);
    auto& global = registry.AddComponent<GlobalSO>();
    for (sharedvars::ScriptableAsset* asset :
         std::vector<sharedvars::ScriptableAsset*>{money, move, gem, ref})
      global.listAsset.emplace_back(asset);
    registry.SetActive(true);
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    bill = engine::Resources::Load<engine::Template>("templates/PadBill");
    vn::corelib::KPool::CreatePrefabPool(bill, {});
    // Reset after the pool is made, so bills enabled while it was being filled are not counted as
    // taken.
    PadBillCounter::taken = 0;
    spawned = 0;

    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 0}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.SetupStartGameConfig = setup;
    // The save system is ready before the zone's own Initialize below, which brings back the
    // remainder saved by an earlier run.
    save.Initialize();

    engine::GameObject& zoneObject = engine::GameObject::Create("PadZone");
    zoneObject.SetActive(false);
    zone = &zoneObject.AddComponent<ZonePurchase>();
    engine::GameObject& stationObject = engine::GameObject::Create("PadStation");
    station = &stationObject.AddComponent<PadTestStation>();
    engine::GameObject& padObject = engine::GameObject::Create("Pad");
    // Inactive until the holder, the zone and the wallet are wired, so the pad never wakes with
    // empty references.
    padObject.SetActive(false);
    padObject.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    padObject.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pad = &padObject.AddComponent<BuyZone>();
    auto& wallet = padObject.AddComponent<WalletSetup>();
    wallet._havingWallet = engine::Ref<IHaveWallet>(pad);
    pad->_holder = engine::Ref<GoodsHolder>(station);
    pad->ZonePurchase = engine::Ref<ZonePurchase>(zone);
    padObject.SetActive(true);
    // Has to be the id that SavedRemain looks for, or the saved record would not be found.
    testing::SetEditorField(*zone, "_id", kZoneId);
    testing::SetEditorField(*zone, "_price", price);
    testing::SetEditorField(*zone, "_setZoneDefault", true);
    testing::SetEditorField(*zone, "_buyZone", engine::Ref<BuyZone>(pad));
    zone->ObjBuyZone = engine::Ref<engine::GameObject>(&padObject);
    zone->ObjPurchased = engine::Ref<GoodsHolder>(station);
    zoneObject.SetActive(true);
    pad->Spawned += [this](GoodsHolder*) { ++spawned; };

    engine::GameObject& figure = engine::GameObject::Create("Player");
    figure.SetActive(false);
    figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& emitter = figure.AddComponent<MoneyGenerator>();
    emitter._moneyTemplate = bill;
    player = &figure.AddComponent<Player>();
    player->_moneySpawner = engine::Ref<MoneyGenerator>(&emitter);
    figure.SetActive(true);
    // The pad reaches 1 unit from the origin and the player's sphere has radius 0.3, so at 10 they
    // are well apart until StepOn.
    player->GetTransform().SetPosition({10, 0, 0});
    zone->Initialize();
    Frames(2);
  }

  // A new run on empty storage.
  void Fresh() {
    // The restart comes first, so anything the ending run still writes is deleted with the rest.
    Restart();
    Store().DeleteAll();
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(testing::kFrame);
  }
  void StepOn() {
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
  }
  void StepOff() {
    player->GetTransform().SetPosition({10, 0, 0});
    Frames(1);
  }
  // Frames until the payment tween stops, at most five seconds.
  int FramesOfPayment() {
    int frames = 0;
    // 320 frames are the five seconds at 64 frames a second. The cap keeps a payment that never
    // ends from hanging the test.
    while (pad->IsSpending() && frames < 320) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  // Gives -1 without a wallet, which cannot be mistaken for a remainder of 0.
  int32_t Shown() const { return pad->GetWallet() != nullptr ? pad->GetWallet()->Money() : -1; }
  // The zone's remainder on disk.
  std::optional<int32_t> SavedRemain() {
    // Empty both when there is no player record and when the record does not list this zone; a
    // zone paid in full gives 0 instead.
    std::optional<PlayerData> data = ReadSavedRecord<PlayerData>("data_key", "test");
    if (!data) return std::nullopt;
    const UnlockableItemData* record = UnlockableItemData::FindById(data->UnlockableItemsData, kZoneId);
    return record ? std::optional<int32_t>(record->MoneyRemain) : std::nullopt;
  }

  std::shared_ptr<const engine::Template> bill;
  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableVector2* move = nullptr;
  ZonePurchase* zone = nullptr;
  PadTestStation* station = nullptr;
  BuyZone* pad = nullptr;
  Player* player = nullptr;
  int spawned = 0;
};

TEST_F(BuyZonePadTest, APaymentRunsFromThePaidTotalToThePriceOrTheMoneyOverItsShareOfTheDuration) {
  struct Row {
    int32_t paidBefore;
    int32_t money;
    float seconds;
    int32_t moneyAfter;
    int32_t remainAfter;
  };
  // The time follows the total reached, not the amount paid now. From 60 to 100 still takes the
  // full 1.2 s because the count ends at the whole price, while 30 money reaches only 30 of 100
  // and takes 0.3 × 1.2 = 0.36 s.
  for (const Row& row : {Row{0, 1000, 1.2f, 900, 0}, Row{60, 1000, 1.2f, 960, 0}, Row{0, 30, 0.36f, 0, 70}}) {
    SCOPED_TRACE(std::to_string(row.paidBefore) + " paid, money " + std::to_string(row.money));
    Fresh();
    Build(100);
    if (row.paidBefore > 0) {
      // The earlier payment goes through a save and a restart, so the second Build has to find the
      // remainder of 40 in the record and not in memory.
      zone->SetMoneyRemain(100 - row.paidBefore);
      Frames(1);
      Restart();
      Build(100);
    }
    EXPECT_EQ(Shown(), 100 - row.paidBefore);
    money->SetValue(row.money);
    StepOn();
    ASSERT_TRUE(pad->IsSpending());
    // Half-way through its time an out-quad count has run three quarters of its way.
    const int32_t end = std::min(100, row.paidBefore + row.money);
    // StepOn has already run one frame, hence the minus one.
    Frames(static_cast<int>(row.seconds / 2 / testing::kFrame + 0.5f) - 1);
    // Out-quad at half time gives 1 - 0.5² = 0.75. With 60 paid before, that is 60 + 0.75 × 40 =
    // 90 paid in and 10 left; the tolerance of 3 covers the rounding to whole frames.
    EXPECT_NEAR(100 - pad->MoneyRemain(), row.paidBefore + 0.75f * (end - row.paidBefore), 3.0f);
    // Two frames beyond the second half, so rounding down cannot leave the tween just short of its
    // end.
    Frames(static_cast<int>(row.seconds / 2 / testing::kFrame) + 2);
    EXPECT_FALSE(pad->IsSpending());
    EXPECT_EQ(money->Value(), row.moneyAfter);
    EXPECT_EQ(pad->MoneyRemain(), row.remainAfter);
    EXPECT_EQ(spawned, row.remainAfter == 0 ? 1 : 0);
    EXPECT_EQ(station->GetGameObject().ActiveSelf(), row.remainAfter == 0);
    if (row.remainAfter > 0) {
      EXPECT_EQ(Shown(), row.remainAfter);
      // The partial remainder is read from disk only after the player has left the pad.
      StepOff();
      EXPECT_EQ(SavedRemain(), row.remainAfter);
    }
  }
}

TEST_F(BuyZonePadTest, WithFiveOrFewerRemainingEveryStepFliesABillAndAboveThatEveryThird) {
  Build(5);
  money->SetValue(1000);
  StepOn();
  FramesOfPayment();
  EXPECT_EQ(money->Value(), 995);
  EXPECT_EQ(PadBillCounter::taken, 5);

  // The first run bought the zone, so the storage is emptied before a locked one is built again.
  Fresh();
  Build(100);
  money->SetValue(1000);
  StepOn();
  FramesOfPayment();
  EXPECT_EQ(money->Value(), 900);
  // The last five units fly a bill each, which gives the lower bound. Above them one step in three
  // flies one, so there are at most 100 / 3 + 5 = 38.
  EXPECT_GE(PadBillCounter::taken, 5);
  EXPECT_LE(PadBillCounter::taken, 100 / 3 + 5);
}

TEST_F(BuyZonePadTest, HoldingTheStickNeverPaysAndMovingDuringTheTweenDoesNotStopIt) {
  Build(100);
  money->SetValue(1000);
  move->SetValue({1, 0});
  StepOn();
  // 128 frames are two seconds, longer than the 1.2 s a full payment takes, so a payment that had
  // started would show.
  Frames(128);
  EXPECT_EQ(money->Value(), 1000);
  EXPECT_FALSE(pad->IsSpending());

  move->SetValue({0, 0});
  Frames(1);
  EXPECT_TRUE(pad->IsSpending());
  Frames(10);
  // The stick is checked only for the start: once the tween runs, moving it again must leave the
  // payment going to its end.
  move->SetValue({0, 1});
  FramesOfPayment();
  EXPECT_EQ(money->Value(), 900);
  EXPECT_EQ(spawned, 1);
  EXPECT_FALSE(pad->GetGameObject().ActiveSelf());
}

TEST_F(BuyZonePadTest, LeavingStopsThePaymentAndComingBackResumesFromTheRemainder) {
  Build(100);
  money->SetValue(1000);
  StepOn();
  // 13 frames with the one in StepOn, out of about 77: the out-quad count has then paid roughly 31
  // of 100, so the remainder lies strictly between the ends.
  Frames(12);
  StepOff();
  const int32_t left = pad->MoneyRemain();
  ASSERT_GT(left, 0);
  ASSERT_LT(left, 100);
  EXPECT_FALSE(pad->IsSpending());
  // Another second off the pad. The remainder was read before it, so money still leaving the
  // wallet would break the sum below.
  Frames(64);
  EXPECT_EQ(money->Value() + (100 - left), 1000);
  EXPECT_EQ(SavedRemain(), left);

  StepOn();
  FramesOfPayment();
  EXPECT_EQ(money->Value(), 900);
  EXPECT_EQ(spawned, 1);
}

TEST_F(BuyZonePadTest, ACrashAtAnyFrameOfAPaymentKeepsMoneyPlusPaidInAndThePadShowsTheSavedRemainder) {
  // The first frame, one midway, and the one that finishes the payment: 1.2 s × 64 = 76.8, so
  // frame 77.
  for (int crashAfter : {1, 30, 77}) {
    SCOPED_TRACE("crash after frame " + std::to_string(crashAfter));
    Fresh();
    Build(100);
    money->SetValue(1000);
    // Lets the starting 1000 reach the disk before the payment begins.
    Frames(1);
    StepOn();
    Frames(crashAfter - 1);
    Store().SimulateCrash();
    const std::optional<int32_t> remain = SavedRemain();
    ASSERT_TRUE(remain);
    const int32_t onDisk = std::stoi(Store().GetString("pad_money", "0"));
    // Both numbers come from what survived the crash. With 31 paid in, the disk must hold 969
    // money and a remainder of 69; saving one without the other would lose or double money.
    EXPECT_EQ(onDisk + (100 - *remain), 1000);
    if (crashAfter == 77) {
      EXPECT_EQ(*remain, 0);
    }

    Restart();
    Build(100);
    EXPECT_EQ(money->Value() + (100 - pad->MoneyRemain()), 1000);
    // A bought zone has no remainder to show, so the wallet is compared only while something is
    // left to pay.
    if (*remain > 0) {
      EXPECT_EQ(Shown(), *remain);
    }
  }
}

TEST_F(BuyZonePadTest, APadWithoutAStationLogsItsNameAndStaysInPlace) {
  Build(100);
  pad->_holder = {};
  // Called directly, with no payment before it, so the missing station is the only thing that can
  // hold the purchase back.
  pad->SpawnItemHolder();
  EXPECT_EQ(spawned, 0);
  EXPECT_TRUE(pad->GetGameObject().ActiveSelf());
  bool logged = false;
  for (const std::string& line : Messages(engine::LogLevel::Error)) logged |= line == "Holder null on: Pad";
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Kestrolane
