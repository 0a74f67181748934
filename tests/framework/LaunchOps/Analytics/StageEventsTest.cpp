// Stage events through every handler: game stats, app analytics, attribution, the stage funnel and
// live-ops.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"

namespace {

using Velmorant::LaunchOps::AnalyticsSender;
using Lines = std::vector<std::string>;

struct StageCase {
  // Used as the test name suffix, so it has to be unique and free of spaces and punctuation.
  const char* name;
  // Receives the delegator so that a row can make several calls on the same object and step the
  // runtime between them.
  std::function<void(Velmorant::LaunchOps::StageEventDelegator&)> send;
  Lines expected;
  // Kept last with a default so that most rows can omit it. An empty object leaves every setting
  // at its default, and a row overrides only the fields it names.
  const char* settings = "{}";
  friend void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }
};

class StageEventsTest : public Velmorant::testing::AnalyticsTest,
                        public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageEventsTest, SendsWhatEachHandlerMakesOfTheCall) {
  // Has to come before Init, because the limit and the stage type are taken from the asset at
  // start-up.
  Write("AnalyticsV2Settings", GetParam().settings);
  AnalyticsSender::Init();
  ports.ClearCalls();
  GetParam().send(AnalyticsSender::StageEvent());
  EXPECT_EQ(ports.Calls(), GetParam().expected);
}

// Handlers answer in the order game stats, app analytics, attribution, funnel, live-ops, and one
// with nothing to send leaves no line. The funnel also sends through progression, as
// AddDesignEvent. With the default limit of 5, stage 5 gets a funnel line and stage 6 does not;
// the row for stage 1234 raises the limit to 10000 to reach the funnel at all. Three digits are a
// minimum width, so 1 becomes 001 and 1234 stays whole. Forms without a world report world_0 to
// live-ops.
INSTANTIATE_TEST_SUITE_P(
    Forms, StageEventsTest,
    ::testing::Values(
        StageCase{"StartOfStage1",
                  [](auto& stage) { stage.StartStage(1); },
                  {R"(progression.AddProgressionEvent(Start, ["stage_1"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="stage_001"]))",
                   R"(attribution.TrackEvent("tok_level1_start"))",
                   R"(progression.AddDesignEvent("Tutorial:FirstOpen:Start", none))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "stage_1", none))"}},
        StageCase{
            "CompletionRightAfterItsStartCarriesTheTimeSpent",
            [](auto& stage) {
              stage.StartStage(1);
              // Two steps of one second each separate the start from the end, which gives
              // "timespent"=2.
              engine::Runtime::Current().Step(1.0f);
              engine::Runtime::Current().Step(1.0f);
              // The score is the number 120 for progression and the text "120" for live-ops. The
              // funnel names this end Level001, although the start of the same stage was
              // FirstOpen.
              stage.CompleteStage(1, 120);
            },
            {R"(progression.AddProgressionEvent(Start, ["stage_1"], none))",
             R"(app.LogEvent("level_start", ["stage_id"="stage_001"]))",
             R"(attribution.TrackEvent("tok_level1_start"))",
             R"(progression.AddDesignEvent("Tutorial:FirstOpen:Start", none))",
             R"(liveops.SendProgressionEvent(Started, "world_0", "stage_1", none))",
             R"(progression.AddProgressionEvent(Complete, ["stage_1"], 120))",
             R"(app.LogEvent("level_end", ["success"=1, "fail"=0, "stage_id"="stage_001", "timespent"=2]))",
             R"(attribution.TrackEvent("tok_level1_end"))",
             R"(progression.AddDesignEvent("Tutorial:Level001:End", none))",
             R"(liveops.SendProgressionEvent(Completed, "world_0", "stage_1", "120"))"}},
        StageCase{"CompletionOfAnotherStageCarriesNoTimeSpent",
                  [](auto& stage) {
                    stage.StartStage(1);
                    engine::Runtime::Current().Step(1.0f);
                    // Fetching the delegator again between a start and an end sends nothing, so
                    // the expected list has no line for it.
                    AnalyticsSender::StageEvent();
                    // Stage 2 is not the one that was started, so the time spent is left out
                    // instead of being sent as 0. The score of 0, by contrast, is a real value and
                    // is sent.
                    stage.CompleteStage(2, 0);
                  },
                  {R"(progression.AddProgressionEvent(Start, ["stage_1"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="stage_001"]))",
                   R"(attribution.TrackEvent("tok_level1_start"))",
                   R"(progression.AddDesignEvent("Tutorial:FirstOpen:Start", none))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "stage_1", none))",
                   R"(progression.AddProgressionEvent(Complete, ["stage_2"], 0))",
                   R"(app.LogEvent("level_end", ["success"=1, "fail"=0, "stage_id"="stage_002"]))",
                   R"(progression.AddDesignEvent("Tutorial:Level002:End", none))",
                   R"(liveops.SendProgressionEvent(Completed, "world_0", "stage_2", "0"))"}},
        StageCase{"FailureSendsNoAttributionAndNoFunnel",
                  [](auto& stage) { stage.FailStage(2); },
                  {R"(progression.AddProgressionEvent(Fail, ["stage_2"], none))",
                   R"(app.LogEvent("level_end", ["success"=0, "fail"=1, "stage_id"="stage_002"]))",
                   R"(liveops.SendProgressionEvent(Failed, "world_0", "stage_2", none))"}},
        StageCase{"TheFunnelLimitItselfIsReported",
                  [](auto& stage) { stage.StartStage(5); },
                  {R"(progression.AddProgressionEvent(Start, ["stage_5"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="stage_005"]))",
                   R"(progression.AddDesignEvent("Tutorial:Level005:Start", none))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "stage_5", none))"}},
        StageCase{"BeyondTheFunnelLimitNoFunnelEvent",
                  [](auto& stage) { stage.StartStage(6); },
                  {R"(progression.AddProgressionEvent(Start, ["stage_6"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="stage_006"]))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "stage_6", none))"}},
        StageCase{"ThreeDigitsDoNotCutALongerId",
                  [](auto& stage) { stage.StartStage(1234); },
                  {R"(progression.AddProgressionEvent(Start, ["stage_1234"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="stage_1234"]))",
                   R"(progression.AddDesignEvent("Tutorial:Level1234:Start", none))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "stage_1234", none))"},
                  R"({"_autoFunnelLastStage": 10000})"},
        StageCase{
            "TypedStartIgnoresTheTypeInTheFunnelAndAnUnknownTypeGetsNoAttribution",
            [](auto& stage) {
              // The funnel start step is Level002 whatever the type, but the end step below
              // carries it: boss002. Attribution stays silent because the default stage type is
              // "stage"; the next row configures "boss", and the same call then sends
              // tok_level2_start.
              stage.StartStage("boss", 2);
              // No frame passes between the calls, yet "timespent"=0 is present: it depends on a
              // matching start, not on time having passed.
              stage.CompleteStage("boss", 2, 7);
            },
            {R"(progression.AddProgressionEvent(Start, ["boss_2"], none))",
             R"(app.LogEvent("level_start", ["stage_id"="boss_002"]))",
             R"(progression.AddDesignEvent("Tutorial:Level002:Start", none))",
             R"(liveops.SendProgressionEvent(Started, "world_0", "boss_2", none))",
             R"(progression.AddProgressionEvent(Complete, ["boss_2"], 7))",
             R"(app.LogEvent("level_end", ["success"=1, "fail"=0, "stage_id"="boss_002", "timespent"=0]))",
             R"(progression.AddDesignEvent("Tutorial:boss002:End", none))",
             R"(liveops.SendProgressionEvent(Completed, "world_0", "boss_2", "7"))"}},
        StageCase{"TheConfiguredStageTypeGetsItsAttributionToken",
                  [](auto& stage) { stage.StartStage("boss", 2); },
                  {R"(progression.AddProgressionEvent(Start, ["boss_2"], none))",
                   R"(app.LogEvent("level_start", ["stage_id"="boss_002"]))",
                   R"(attribution.TrackEvent("tok_level2_start"))",
                   R"(progression.AddDesignEvent("Tutorial:Level002:Start", none))",
                   R"(liveops.SendProgressionEvent(Started, "world_0", "boss_2", none))"},
                  R"({"_stageSetting": {"_attribution_stage": "boss"}})"},
        StageCase{
            "WorldFormsNameTheWorldAndTheState",
            [](auto& stage) {
              // The world comes first and the stage second. Stage 1 of world 1 still gets the
              // FirstOpen step and the stage 1 attribution token.
              stage.StartStage(1, 1);
              // The state is added to the progression list, to the app parameters and to the
              // funnel name World002_Level003_hard. Live-ops gets only the world and the stage.
              stage.StartStage(2, 3, "hard");
              // Types given in the call replace the default prefixes, giving area_2 and boss_3.
              // World 2, stage 3 and "hard" equal those of the start above, but the types differ,
              // so the end does not match it and carries no time spent.
              stage.CompleteStage("area", 2, "boss", 3, "hard", 9);
            },
            {R"(progression.AddProgressionEvent(Start, ["world_1", "stage_1"], none))",
             R"(app.LogEvent("level_start", ["world_id"="world_001", "stage_id"="stage_001"]))",
             R"(attribution.TrackEvent("tok_level1_start"))",
             R"(progression.AddDesignEvent("Tutorial:FirstOpen:Start", none))",
             R"(liveops.SendProgressionEvent(Started, "world_1", "stage_1", none))",
             R"(progression.AddProgressionEvent(Start, ["world_2", "stage_3", "hard"], none))",
             R"(app.LogEvent("level_start", ["world_id"="world_002", "stage_id"="stage_003", "stage_state"="hard"]))",
             R"(progression.AddDesignEvent("Tutorial:World002_Level003_hard:Start", none))",
             R"(liveops.SendProgressionEvent(Started, "world_2", "stage_3", none))",
             R"(progression.AddProgressionEvent(Complete, ["area_2", "boss_3", "hard"], 9))",
             R"(app.LogEvent("level_end", ["success"=1, "fail"=0, "world_id"="area_002", "stage_id"="boss_003", "stage_state"="hard"]))",
             R"(progression.AddDesignEvent("Tutorial:area002_boss003_hard:End", none))",
             R"(liveops.SendProgressionEvent(Completed, "area_2", "boss_3", "9"))"}}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

// Without a table row, so that a test can switch the app analytics flag between the start and the
// end.
class StageTimingTest : public Velmorant::testing::AnalyticsTest {};

TEST_F(StageTimingTest, AStartWhileTheAppAnalyticsSdkIsNotReadyStillTimesTheNextEnd) {
  Velmorant::Core::App::SetIsInitedAppAnalytics(false);
  // The start time is noted even though the level_start event itself cannot be sent while the flag
  // is off.
  AnalyticsSender::StageEvent().StartStage(4);
  Velmorant::Core::App::SetIsInitedAppAnalytics(true);
  // The only step between the start and the end, hence "timespent"=1.
  runtime.Step(1.0f);
  // The calls are not cleared in this test, so the single level_end line also shows that the
  // missed level_start is not sent later.
  AnalyticsSender::StageEvent().CompleteStage(4, 0);
  EXPECT_EQ(
      CallsOf({"app"}),
      Lines{R"(app.LogEvent("level_end", ["success"=1, "fail"=0, "stage_id"="stage_004", "timespent"=1]))"});
}

}  // namespace
