// Custom, payment, design, funnel and resource events, and the game-facing helper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/CustomEventParamGroup.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"

namespace {

using Velmorant::LaunchOps::AnalyticsSender;
using Velmorant::LaunchOps::Analytics::AnalyticsHelper;
using Lines = std::vector<std::string>;

// Init has already run when a test body starts, so assets changed there come too late. A test that
// needs other settings has to use the plain fixture and call Init itself.
class OtherEventsTest : public Velmorant::testing::AnalyticsTest {
 protected:
  OtherEventsTest() {
    AnalyticsSender::Init();
    ports.ClearCalls();
  }
};

TEST_F(OtherEventsTest, EmptyStringParametersReachOnlyLiveOpsAndALaterNameWinsThere) {
  Velmorant::LaunchOps::CustomEventStringParamGroup strings;
  // App analytics leaves out a parameter with empty text, while live-ops receives it as "a"="".
  strings.Add("a", "");
  strings.Add("b", "x");
  strings.Add("same", "text");
  Velmorant::LaunchOps::CustomEventLongParamGroup longs;
  // The name is now used by a string and a number. App analytics lists both, but live-ops holds
  // one value per name and ends up with the later 7.
  longs.Add("same", 7);
  AnalyticsSender::CustomEvent().Send("ev", strings.ToList(), longs.ToList(), {{"d", 0.25}});
  EXPECT_EQ(ports.Calls(),
            (Lines{R"(app.LogEvent("ev", ["b"="x", "same"="text", "same"=7, "d"=0.25]))",
                   R"(liveops.SendCustomEvent("ev", ["a"="", "b"="x", "same"="7", "d"="0.25"]))"}));
}

TEST_F(OtherEventsTest, OnlyPricesEndingInThirtyThreeSixtySixOrNinetyNineReachAttribution) {
  AnalyticsSender::PaymentEvent().Send("tok_pack", "USD", 499, "gems", "pack", "shop");
  // 450 ends in 50, so attribution refuses it and logs an error, while 499 ends in 99 and goes out
  // as 4.99. The other three handlers send both payments.
  AnalyticsSender::PaymentEvent().Send("tok_pack", "USD", 450, "gems", "pack", "shop");
  EXPECT_EQ(CallsOf({"attribution"}), Lines{R"(attribution.TrackEvent("tok_pack", 4.99, "USD"))"});
  EXPECT_EQ(CallsOf({"progression"}).size(), 2u);
  EXPECT_EQ(CallsOf({"app"}).size(), 2u);
  EXPECT_EQ(CallsOf({"liveops"}),
            (Lines{R"(liveops.SendPurchaseEvent("Android", "USD", 4.99, "pack", "gems"))",
                   R"(liveops.SendPurchaseEvent("Android", "USD", 4.5, "pack", "gems"))"}));
  // The price in the message is already converted: 450 / 100 = 4.5.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            Lines{"[Velmorant.AnalyticsV2.PaymentEventHandler_Attribution.Send] invalid price: 4.5,  "
                  "itemType: gems,  "
                  "itemId: pack"});
}

TEST_F(OtherEventsTest, DesignEventsCountCallsPerNameFromZero) {
  AnalyticsSender::DesignEvent().SendEvent("shop", "open");
  AnalyticsSender::DesignEvent().SendEvent("shop", "open");
  // Progression gets the parts joined with colons. Live-ops uses the first part as the event name
  // and sends each part as a parameter of its own.
  AnalyticsSender::DesignEvent().SendEvent("main", "sub1", "sub2", "tap", 1.5f);
  // The counter belongs to the event name, not to its category: tap was already sent once under
  // main, so this call carries 1 although it has no category.
  AnalyticsSender::DesignEvent().SendEvent("tap", 2.0f);
  EXPECT_EQ(
      ports.Calls(),
      (Lines{
          R"(progression.AddDesignEvent("shop:open", none))",
          R"(liveops.SendCustomEvent("shop", ["call_cnt"="0", "category_main"="shop", "event_name"="open"]))",
          R"(progression.AddDesignEvent("shop:open", none))",
          R"(liveops.SendCustomEvent("shop", ["call_cnt"="1", "category_main"="shop", "event_name"="open"]))",
          R"(progression.AddDesignEvent("main:sub1:sub2:tap", 1.5))",
          R"(liveops.SendCustomEvent("main", ["call_cnt"="0", "category_main"="main", "category_sub_1"="sub1", "category_sub_2"="sub2", "event_name"="tap", "event_value"="1.5"]))",
          R"(progression.AddDesignEvent("tap", 2))",
          R"(liveops.SendCustomEvent("tap", ["call_cnt"="1", "event_name"="tap", "event_value"="2"]))"}));
  // The store holds the number the next call will carry: the two sends went out with 0 and 1,
  // leaving 2 under the prefix plus the event name.
  EXPECT_EQ(runtime.Preferences().GetInt("deh_bb_open"), 2);
}

TEST_F(OtherEventsTest, ResourceSinksAndTheirSources) {
  // The amount stays positive; the direction is told by Sink and by the spend_virtual_currency
  // event name.
  AnalyticsSender::ResourceEvent().Sink("coin", 30, "upgrade", "speed");
  EXPECT_EQ(
      ports.Calls(),
      (Lines{
          R"(progression.AddResourceEvent(Sink, "coin", 30, "upgrade", "speed"))",
          R"(app.LogEvent("spend_virtual_currency", ["virtual_currency_name"="coin", "value"=30, "placement"="upgrade", "item_name"="speed"]))",
          R"(liveops.SendCustomEvent("Sink", ["currency"="coin", "amount"="30", "placement"="upgrade", "itemId"="speed"]))"}));
}

TEST_F(OtherEventsTest, AStageStartIsReportedOncePerStageWhileTheFunnelOpenStepRepeats) {
  AnalyticsHelper::SendFunnel_Open("app_first");
  AnalyticsHelper::SendStage_Start(1);
  // The key is a prefix followed by the stage number, so each stage has its own flag.
  EXPECT_EQ(runtime.Preferences().GetInt("ah_tssc1"), 1);
  // The funnel names the start of stage 1 FirstOpen, where other stages get a Level name.
  EXPECT_EQ(CallsOf({"progression"}),
            (Lines{R"(progression.AddDesignEvent("Tutorial:app_first:Open", none))",
                   R"(progression.AddProgressionEvent(Start, ["stage_1"], none))",
                   R"(progression.AddDesignEvent("Tutorial:FirstOpen:Start", none))"}));
  ports.ClearCalls();
  AnalyticsHelper::SendFunnel_Open("app_first");
  // The stored flag stops this call before it reaches a port, so the two lines below both come
  // from the open step, which keeps no flag.
  AnalyticsHelper::SendStage_Start(1);
  EXPECT_EQ(ports.Calls(), (Lines{R"(progression.AddDesignEvent("Tutorial:app_first:Open", none))",
                                  R"(liveops.SendCustomEvent("Tutorial:app_first:Open", []))"}));
}

TEST_F(OtherEventsTest, AStoredZeroStillBlocksAStageStart) {
  // What counts is that the key exists, not its value, so 0 blocks the start just as 1 does.
  runtime.Preferences().SetInt("ah_tssc2", 0);
  AnalyticsHelper::SendStage_Start(2);
  EXPECT_EQ(ports.Calls(), Lines{});
}

TEST_F(OtherEventsTest, FunnelStartAndEndStepsAndStageEndsGoStraightThrough) {
  AnalyticsHelper::SendFunnel_Start("Step1");
  AnalyticsHelper::SendFunnel_End("Step1");
  // No start of stage 3 was sent before. Ends do not look for one, and they keep no once-only
  // flag.
  AnalyticsHelper::SendStage_Fail(3);
  // The 10 reaches live-ops as text, while the failure above has no such value and shows none.
  AnalyticsHelper::SendStage_Complete(3, 10);
  EXPECT_EQ(CallsOf({"liveops"}),
            (Lines{R"(liveops.SendCustomEvent("Tutorial:Step1:Start", []))",
                   R"(liveops.SendCustomEvent("Tutorial:Step1:End", []))",
                   R"(liveops.SendProgressionEvent(Failed, "world_0", "stage_3", none))",
                   R"(liveops.SendProgressionEvent(Completed, "world_0", "stage_3", "10"))"}));
}

}  // namespace
