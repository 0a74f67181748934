/*
 * Drives the analytics components against scripted ports and compares the exact calls they make.
 * Two kinds of call are read back: "progression" lines carry the tutorial funnel steps, which
 * Funnel() cuts out, and "liveops" lines carry the custom events, which CustomEvents() filters.
 * Components that need fields are mostly added to an inactive object, filled in and then
 * activated, and a runtime step lets them start before anything is checked. Recorded calls pile up
 * over a test, so ports.ClearCalls() has to come after the set-up and before the action whose
 * calls are compared.
 */
#include "game/Analytis/ManagerAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Analytis/SetTrackingBuyZone.h"
#include "game/Analytis/SetTrackingLiveOpsBuyZone.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/Shelf.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/ZonePurchase.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using StepName = ManagerAnalytics::StepName;
using Lines = std::vector<std::string>;

// The two analytics fronts on the scripted ports, with the player's money in "SO_PlayerMoney".
class GameAnalyticsGlueTest : public Velmorant::testing::AnalyticsTest {
 protected:
  // The money asset goes into GlobalSO's list while the registry is inactive, so the component is
  // first active with its list already filled.
  GameAnalyticsGlueTest() {
    runtime.GetLog().AddSink(log);
    money = &sharedvars::SharedAssets::Current().Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    registry.SetActive(false);
    registry.AddComponent<GlobalSO>().listAsset.emplace_back(money);
    registry.SetActive(true);
  }
  // The sink is a member of this fixture and is destroyed before the inherited runtime, so it must
  // leave the log first or the log would keep a dangling sink.
  ~GameAnalyticsGlueTest() override { runtime.GetLog().RemoveSink(log); }

  // isTest has to be set before the object is activated, because the startup steps already depend
  // on it. The step at the end lets those startup sends happen, so a caller finds them recorded on
  // return.
  ManagerAnalytics& MakeAnalytics(bool isTest = false) {
    auto& object = engine::GameObject::Create("Analytics");
    object.SetActive(false);
    auto& analytics = object.AddComponent<ManagerAnalytics>();
    analytics.isTest = isTest;
    object.SetActive(true);
    runtime.Step();
    return analytics;
  }

  // The funnel steps the progression port heard, in order.
  Lines Funnel() const {
    Lines out;
    // Cuts from "Tutorial:" up to the closing quote, so a recorded argument "Tutorial:Start:Start"
    // comes back without its quotes. Progression lines without that prefix are skipped.
    for (const std::string& line : CallsOf({"progression"}))
      if (const size_t at = line.find("Tutorial:"); at != std::string::npos)
        out.push_back(line.substr(at, line.find('"', at) - at));
    return out;
  }
  Lines CustomEvents() const {
    Lines out;
    // rfind with position 0 matches at the start of the line alone, which makes it a prefix test.
    // Custom events named "Tutorial:..." are dropped; other liveops calls, such as liveops.Start()
    // or the ad calls, stay in.
    for (const std::string& line : CallsOf({"liveops"}))
      if (line.rfind("liveops.SendCustomEvent(\"Tutorial:", 0) != 0) out.push_back(line);
    return out;
  }

  engine::CaptureLogSink log;
  sharedvars::ScriptableInt* money = nullptr;
};

// The numbers pin the enum from its first value, 0, to its last, 204, with samples between. A step
// inserted or removed in the middle shifts the values after it and fails here.
TEST_F(GameAnalyticsGlueTest, TheStepNamesKeepTheirOrderAndTheirLeadingDash) {
  EXPECT_EQ(ManagerAnalytics::kStepNameCount, 205u);
  struct Case {
    StepName step;
    int value;
    const char* name;
  };
  for (const Case& c :
       {Case{StepName::FirstOpen, 0, "FirstOpen"}, Case{StepName::_1_CashierUnlock1, 3, "_1_CashierUnlock1"},
        Case{StepName::_2_CashierUnlock1, 31, "_2_CashierUnlock1"},
        Case{StepName::_6_Opening, 137, "_6_Opening"},
        Case{StepName::_7_CashierUnlock1, 204, "_7_CashierUnlock1"}}) {
    EXPECT_EQ(static_cast<int>(c.step), c.value) << c.name;
    EXPECT_EQ(ManagerAnalytics::ToString(c.step), c.name);
  }
  // 205 is one past the last step, so the lookup must answer with an empty string instead of
  // reading beyond its names.
  EXPECT_EQ(ManagerAnalytics::ToString(static_cast<StepName>(205)), "");
  // Just one leading underscore is removed: "__x" keeps its second one. A name without one, and an
  // empty name, pass through unchanged.
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"__x", "_x"}, {"FirstOpen", "FirstOpen"}, {"_1_CashierUnlock1", "1_CashierUnlock1"}, {"", ""}})
    EXPECT_EQ(ManagerAnalytics::RemoveLeadingDash(in), out) << in;
}

TEST_F(GameAnalyticsGlueTest, TheFirstLaunchSendsFirstOpenThenStartAndLaterLaunchesStartOnly) {
  ManagerAnalytics& first = MakeAnalytics();
  EXPECT_THAT(Funnel(), ElementsAre("Tutorial:FirstOpen:Start", "Tutorial:Start:Start"));
  EXPECT_EQ(runtime.Preferences().GetInt("FirstOpen"), 1);

  // A copy in a later scene removes itself and sends nothing.
  ports.ClearCalls();
  // Held through a Ref because the component is destroyed during the step; the Ref then tests
  // false, where a plain reference would dangle.
  engine::Ref<ManagerAnalytics> copy(
      &engine::GameObject::Create("Analytics copy").AddComponent<ManagerAnalytics>());
  runtime.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(ManagerAnalytics::instance(), &first);
  EXPECT_THAT(Funnel(), IsEmpty());

  // The next launch.
  engine::Object::DestroyImmediate(&first.GetGameObject());
  // The earlier instance is gone by now, so this one is not taken for a copy. The "FirstOpen"
  // preference outlives it in the runtime, which is why Start is sent alone.
  MakeAnalytics();
  EXPECT_THAT(Funnel(), ElementsAre("Tutorial:Start:Start"));
}

TEST_F(GameAnalyticsGlueTest, InTestModeTheStepsAreOnlyLogged) {
  ManagerAnalytics& analytics = MakeAnalytics(true);
  analytics.SendFunnel_Start(ManagerAnalytics::ToString(StepName::_2_CashierUnlock1));
  analytics.SendFunnel_Finish("__x");
  EXPECT_THAT(Funnel(), IsEmpty());
  // The names are logged after losing one underscore, so _2_CashierUnlock1 appears as
  // 2_CashierUnlock1. The log is searched for the two lines, so other messages do not matter.
  const Lines info = log.Messages(engine::LogLevel::Info);
  EXPECT_NE(std::find(info.begin(), info.end(), "SendFunnel_Start: 2_CashierUnlock1"), info.end());
  EXPECT_NE(std::find(info.begin(), info.end(), "SendFunnel_Finish: _x"), info.end());
}

TEST_F(GameAnalyticsGlueTest, EachCustomEventSendsItsParametersInOrder) {
  auto& events = engine::GameObject::Create("Events").AddComponent<ManagerCustomEvent>();
  runtime.Step();
  using E = ManagerCustomEvent;
  events.SentEventTutorialStepCompleted("3", "SellGoodFirst");
  events.SentEventPurchase(E::PurchaseType::NewStage, "stage_2", E::PurchaseCurrenyType::Money, 500, 1200);
  events.SentEventCharacter_Upgrade(E::UpgradeType::Speed, "2", E::PurchaseCurrenyType::RV, 0, 40, 1);
  events.SentEventStaff_Upgrade(E::UpgradeType::Capacity, "4", E::PurchaseCurrenyType::Gem, 3, 40, 2);
  events.SentEventLevel_Upgrade(3, 40, 900);
  events.SentTrackAdEvent(E::TypeFormat::Interstitial, "play_is");
  events.SentAdShownRV(1, "money_box", E::TypeFormat::Rewarded, "Completed");
  // Purchase and upgrade enums travel as quoted numbers: NewStage as "2", Money as "0", Gem as
  // "1", RV as "2". Ad formats travel by name. The list opens with liveops.Start() because the
  // calls were not cleared after the step.
  EXPECT_THAT(
      CallsOf({"liveops"}),
      ElementsAre(
          "liveops.Start()",
          R"(liveops.SendCustomEvent("tutorialStepCompleted", ["stepID"="3", "stepName"="SellGoodFirst"]))",
          R"(liveops.SendCustomEvent("Purchase", ["purchase_type"="2", "purchase_id"="stage_2", "purchase_currency_type"="0", "purchase_price"="500", "current_cash"="1200"]))",
          R"(liveops.SendCustomEvent("Character_Upgrade", ["upgrade_type"="1", "upgrade_rank"="2", "purchase_currency_type"="2", "purchase_price"="0", "current_cash"="40", "user_level"="1"]))",
          R"(liveops.SendCustomEvent("Staff_Upgrade", ["upgrade_type"="0", "upgrade_rank"="4", "purchase_currency_type"="1", "purchase_price"="3", "current_cash"="40", "user_level"="2"]))",
          R"(liveops.SendCustomEvent("Level_Upgrade", ["user_level"="3", "current_cash"="40", "total_cash"="900"]))",
          R"(liveops.TrackAdView(Interstitial, "play_is"))",
          R"(liveops.TrackAdShown("1", "money_box", "Rewarded", "Completed"))"));
}

TEST_F(GameAnalyticsGlueTest, ABuyZoneSendsItsStartOnceAndItsFinishWithThePurchaseOfAShelfAtTheZonesPrice) {
  MakeAnalytics();
  engine::GameObject::Create("Events").AddComponent<ManagerCustomEvent>();
  runtime.Step();
  money->SetValue(1200);

  struct Case {
    const char* name;
    bool shelf;
    Lines events;
  };
  // Both stations get the same funnel steps, but the purchase event is expected for the shelf
  // alone. Each round builds a new zone and pad, so the Start sent in the first round does not
  // hold back the second.
  for (
      const Case& c :
      {Case{
           "shelf",
           true,
           {R"(liveops.SendCustomEvent("Purchase", ["purchase_type"="0", "purchase_id"="_1_SodaUnlock1", "purchase_currency_type"="0", "purchase_price"="250", "current_cash"="1200"]))"}},
       Case{"desk", false, {}}}) {
    SCOPED_TRACE(c.name);
    auto& zoneObject = engine::GameObject::Create("Zone");
    auto& zone = zoneObject.AddComponent<ZonePurchase>();
    ASSERT_TRUE(testing::SetEditorField(zone, "_price", 250));
    auto& pad = engine::GameObject::Create("Pad");
    // The price sits on the parent's ZonePurchase, not on the pad, and the tracking on the pad
    // must still report 250.
    pad.GetTransform().SetParent(&zoneObject.GetTransform());
    pad.SetActive(false);
    auto& buyZone = pad.AddComponent<BuyZone>();
    auto& tracking = pad.AddComponent<SetTrackingBuyZone>();
    tracking.stepName = StepName::_1_SodaUnlock1;
    pad.SetActive(true);
    auto& station = engine::GameObject::Create("Station");
    // The station stays inactive: it serves as the holder passed to Spawned, and its type is what
    // differs between the cases.
    station.SetActive(false);
    GoodsHolder* holder = c.shelf ? static_cast<GoodsHolder*>(&station.AddComponent<Shelf>())
                                  : static_cast<GoodsHolder*>(&station.AddComponent<Cashier>());
    ports.ClearCalls();

    buyZone.Entered().Raise();
    buyZone.Entered().Raise();  // left and entered again
    money->SetValue(1200);
    buyZone.Spawned.Raise(holder);
    // Entered was raised twice, yet one Start is expected, followed by the End that the purchase
    // brings.
    EXPECT_THAT(Funnel(), ElementsAre("Tutorial:1_SodaUnlock1:Start", "Tutorial:1_SodaUnlock1:End"));
    EXPECT_EQ(CustomEvents(), c.events);
  }
}

TEST_F(GameAnalyticsGlueTest, AStageZoneReportsItsPurchaseAsANewStage) {
  engine::GameObject::Create("Events").AddComponent<ManagerCustomEvent>();
  auto& zoneObject = engine::GameObject::Create("Zone");
  auto& zone = zoneObject.AddComponent<ZonePurchase>();
  ASSERT_TRUE(testing::SetEditorField(zone, "_price", 3000));
  zoneObject.SetActive(false);
  auto& buyZone = zoneObject.AddComponent<BuyZone>();
  auto& tracking = zoneObject.AddComponent<SetTrackingLiveOpsBuyZone>();
  tracking.purchaseId = "store_2";
  zoneObject.SetActive(true);
  runtime.Step();
  money->SetValue(3100);
  ports.ClearCalls();
  // No holder is passed, and the purchase is still reported, with its id from purchaseId and its
  // price from the ZonePurchase on the same object.
  buyZone.Spawned.Raise(nullptr);
  EXPECT_THAT(
      CustomEvents(),
      ElementsAre(
          R"(liveops.SendCustomEvent("Purchase", ["purchase_type"="2", "purchase_id"="store_2", "purchase_currency_type"="0", "purchase_price"="3000", "current_cash"="3100"]))"));
}

}  // namespace
}  // namespace Kestrolane
