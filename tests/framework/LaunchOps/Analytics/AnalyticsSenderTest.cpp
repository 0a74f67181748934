/*
 * Drives the static AnalyticsSender from its first use to the text lines its ports record, and
 * compares whole call sequences, so order counts as much as content. Most tests call Init, clear
 * the recorded calls and then send, which keeps the start-up calls out of the expected lists. The
 * table of event kinds is run twice, once with the app analytics flag on and once with it off. The
 * last part starts whole runtimes one after another over a single data directory, because the
 * cohort and the first-open state live in stored preferences.
 */
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"

namespace {

using Velmorant::LaunchOps::AnalyticsSender;
using Velmorant::LaunchOps::CustomEventLongParam;
using Velmorant::LaunchOps::CustomEventStringParam;
using Velmorant::LaunchOps::EFunnelAction;
using Velmorant::LaunchOps::EFunnelCategory;
using Lines = std::vector<std::string>;

class AnalyticsSenderTest : public Velmorant::testing::AnalyticsTest {};

TEST_F(AnalyticsSenderTest, TheFirstGetterInitialisesEverythingAndTheAppsLaterInitDoesNothing) {
  // The returned delegator is ignored on purpose: fetching it is enough to run the whole start-up.
  AnalyticsSender::FunnelEvent();
  EXPECT_TRUE(AnalyticsSender::IsInited());
  // The first-open token goes out before the cohort dimension, and both come after the progression
  // port is initialised.
  const Lines started{"progression.SetBuildFromAppSettings()", "progression.Initialize()",
                      "progression.SubscribeMediationImpressions()",
                      R"(attribution.TrackEvent("tok_first_open"))",
                      R"(progression.SetCustomDimension01("NEW"))"};
  EXPECT_EQ(ports.Calls(), started);
  // Neither an explicit Init nor another getter may add a line, so the same list is compared
  // again.
  AnalyticsSender::Init();
  AnalyticsSender::StageEvent();
  EXPECT_EQ(ports.Calls(), started);
  // C_V keeps the version of the first start; AnalyticsInstallTest shows how later starts compare
  // against it.
  EXPECT_EQ(runtime.Preferences().GetString("C_V"), "1.2.0");
}

TEST_F(AnalyticsSenderTest, PauseNoticesDriveTheNamedTimerAndSentFlagsAreOnesInTheStore) {
  // The expected list below holds no start-up lines, so these notices reach the timer without
  // initialising the sender.
  AnalyticsSender::OnApplicationPause(true, "rv");
  AnalyticsSender::OnApplicationPause(false, "rv");
  EXPECT_EQ(ports.Calls(), (Lines{R"(progression.PauseTimer("rv"))", R"(progression.ResumeTimer("rv"))"}));
  // The event name itself is the preference key, with no prefix, so it must not match a key used
  // for something else.
  EXPECT_FALSE(AnalyticsSender::IsSendedEvent("prompt_ratings"));
  AnalyticsSender::SetSendedEvent("prompt_ratings");
  EXPECT_TRUE(AnalyticsSender::IsSendedEvent("prompt_ratings"));
  EXPECT_EQ(runtime.Preferences().GetInt("prompt_ratings"), 1);
}

// One row per event kind: what one call sends, across the ports, in order.
struct FanOutCase {
  // Becomes the suffix of the test name, so it must be unique in the table and hold only
  // characters googletest allows in names.
  const char* kind;
  // The table is built when tests are registered, before a fixture or runtime exists, so the
  // sender call is wrapped and runs only inside the test body.
  std::function<void()> send;
  Lines expected;
  // Makes googletest print the kind for a failing row instead of the raw bytes of the struct.
  friend void PrintTo(const FanOutCase& c, std::ostream* out) { *out << c.kind; }
};

// WithParamInterface adds the row to the shared fixture, which is already a googletest fixture and
// so cannot be combined with TestWithParam.
class FanOutTest : public Velmorant::testing::AnalyticsTest,
                   public ::testing::WithParamInterface<FanOutCase> {};

TEST_P(FanOutTest, EachKindReachesItsHandlersInTheTablesOrder) {
  AnalyticsSender::Init();
  ports.ClearCalls();
  GetParam().send();
  EXPECT_EQ(ports.Calls(), GetParam().expected);
}

TEST_P(FanOutTest, WithoutTheAppAnalyticsFlagNoAppAnalyticsCallIsMadeOrQueued) {
  // The flag is off from before Init until after the send, so app analytics is not ready at any
  // point where the event could reach it.
  Velmorant::Core::App::SetIsInitedAppAnalytics(false);
  AnalyticsSender::Init();
  ports.ClearCalls();
  GetParam().send();
  // Derived from the same row by dropping the app lines. Stage keeps three of its four lines, and
  // MobileNotification, whose single line is an app call, is left with an empty list.
  Lines expected;
  for (const std::string& line : GetParam().expected)
    if (!line.starts_with("app.")) expected.push_back(line);
  EXPECT_EQ(ports.Calls(), expected);
  // Switching the flag on and stepping two frames gives a queued call its chance to go out. The
  // unchanged list shows that the call was dropped, not put off.
  Velmorant::Core::App::SetIsInitedAppAnalytics(true);
  StepFrames(2);
  EXPECT_EQ(ports.Calls(), expected);
}

// Rows list the lines of one call in handler order, so a reordered handler fails here. Stage 3
// appears as stage_3 for progression and live-ops, but padded to three digits as stage_003 and
// Level003 for app analytics and the funnel. The payment amount is in hundredths: 499 reaches
// progression and app analytics unchanged, and becomes 499 / 100 = 4.99 for attribution and
// live-ops.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FanOutTest,
    ::testing::Values(
        FanOutCase{"Stage",
                   [] { AnalyticsSender::StageEvent().StartStage(3); },
                   {R"(progression.AddProgressionEvent(Start, ["stage_3"], none))",
                    R"(app.LogEvent("level_start", ["stage_id"="stage_003"]))",
                    R"(progression.AddDesignEvent("Tutorial:Level003:Start", none))",
                    R"(liveops.SendProgressionEvent(Started, "world_0", "stage_3", none))"}},
        FanOutCase{
            "Resource",
            [] { AnalyticsSender::ResourceEvent().Source("gem", 5, "shop", "pack"); },
            {R"(progression.AddResourceEvent(Source, "gem", 5, "shop", "pack"))",
             R"(app.LogEvent("earn_virtual_currency", ["virtual_currency_name"="gem", "value"=5, "placement"="shop", "item_name"="pack"]))",
             R"(liveops.SendCustomEvent("Source", ["currency"="gem", "amount"="5", "placement"="shop", "itemId"="pack"]))"}},
        FanOutCase{"Funnel",
                   [] {
                     // Category, step and action are joined with colons, so the step passed last
                     // ends up in the middle: Tutorial:app_first:Open.
                     AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial,
                                                                    EFunnelAction::Open, "app_first");
                   },
                   {R"(progression.AddDesignEvent("Tutorial:app_first:Open", none))",
                    R"(liveops.SendCustomEvent("Tutorial:app_first:Open", []))"}},
        FanOutCase{"Custom",
                   [] {
                     // The inner braces are one name and value pair in the list of string
                     // parameters. No progression line is expected for this kind.
                     AnalyticsSender::CustomEvent().Send("invalid_ver", {{"ver", "1.0"}});
                   },
                   {R"(app.LogEvent("invalid_ver", ["ver"="1.0"]))",
                    R"(liveops.SendCustomEvent("invalid_ver", ["ver"="1.0"]))"}},
        FanOutCase{
            "Payment",
            [] { AnalyticsSender::PaymentEvent().Send("tok_pack", "EUR", 499, "gems", "pack", "shop"); },
            {R"(progression.AddBusinessEvent("EUR", 499, "gems", "pack", "shop"))",
             R"(app.LogEvent("in_app_purchase", ["action"="in_app_purchase", "currency"="EUR", "amount"=499, "item_type"="gems", "item_id"="pack", "cart_type"="shop"]))",
             R"(attribution.TrackEvent("tok_pack", 4.99, "EUR"))",
             R"(liveops.SendPurchaseEvent("Android", "USD", 4.99, "pack", "gems"))"}},
        FanOutCase{
            "Design",
            [] { AnalyticsSender::DesignEvent().SendEvent("shop", "open"); },
            {R"(progression.AddDesignEvent("shop:open", none))",
             R"(liveops.SendCustomEvent("shop", ["call_cnt"="0", "category_main"="shop", "event_name"="open"]))"}},
        FanOutCase{"MobileNotification",
                   [] { AnalyticsSender::MobileNotificationEvent().Send("open", "daily"); },
                   {R"(app.LogEvent("notification", ["action"="open", "placement"="daily"]))"}}),
    [](const ::testing::TestParamInfo<FanOutCase>& info) { return std::string(info.param.kind); });

// Stage 1 is used because it has an attribution token, so each of the four remaining handlers has
// something to send. The only line that goes away is the Tutorial:FirstOpen:Start design event.
TEST_F(AnalyticsSenderTest, StageEventsReachFourHandlersWhenTheFunnelIsSwitchedOff) {
  // Has to be written before Init, which reads the asset and decides on the funnel.
  Write("AnalyticsV2Settings", R"({"_useStageAutoFunnel": false})");
  AnalyticsSender::Init();
  ports.ClearCalls();
  AnalyticsSender::StageEvent().StartStage(1);
  EXPECT_EQ(ports.Calls(), (Lines{R"(progression.AddProgressionEvent(Start, ["stage_1"], none))",
                                  R"(app.LogEvent("level_start", ["stage_id"="stage_001"]))",
                                  R"(attribution.TrackEvent("tok_level1_start"))",
                                  R"(liveops.SendProgressionEvent(Started, "world_0", "stage_1", none))"}));
}

TEST_F(AnalyticsSenderTest, UserPropertiesFollowTheEventsOwnParametersInTheirSetOrder) {
  // The properties are set before the sender is initialised and must still reach events sent
  // later.
  AnalyticsSender::AddUserProperty("name", std::string("kim"));
  AnalyticsSender::AddUserProperty("visits", int64_t{3});
  AnalyticsSender::AddUserProperty("ratio", 0.5);
  // Setting a name again replaces the value but keeps its place: visits becomes 4 and still stands
  // between name and ratio in the app line.
  AnalyticsSender::AddUserProperty("visits", int64_t{4});
  AnalyticsSender::AddUserProperty("gone", std::string("x"));
  AnalyticsSender::RemoveUserProperty("gone", std::string());
  AnalyticsSender::Init();
  ports.ClearCalls();
  // The two ports order the result differently. App analytics gets n first and then the properties
  // as they were set, with numbers kept as numbers. Live-ops gets ratio, visits and name ahead of
  // n, with each value turned into text.
  AnalyticsSender::CustomEvent().Send("e", {}, {{"n", 1}});
  EXPECT_EQ(ports.Calls(),
            (Lines{R"(app.LogEvent("e", ["n"=1, "name"="kim", "visits"=4, "ratio"=0.5]))",
                   R"(liveops.SendCustomEvent("e", ["ratio"="0.5", "visits"="4", "name"="kim", "n"="1"]))"}));
}

TEST_F(AnalyticsSenderTest, AMissingSettingsAssetIsReportedAndItsDefaultsApply) {
  Remove("AnalyticsV2Settings");
  AnalyticsSender::Init();
  // The Korean text says that the settings file could not be loaded. It is compared exactly, so it
  // must change together with the sender's message.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            Lines{"[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다."});
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(AnalyticsSender::Settings(), nullptr);
  EXPECT_TRUE(AnalyticsSender::Settings()->UseStageAutoFunnel());
  EXPECT_EQ(AnalyticsSender::Settings()->AutoFunnelLastStage(), 5);
  EXPECT_EQ(AnalyticsSender::Settings()->StageSettings().Prefix_World(), "world");
  // Five stands for game stats, app analytics, attribution, the stage funnel and live-ops. The
  // funnel counts because its default is on.
  EXPECT_EQ(AnalyticsSender::StageEvent().HandlerCount(), 5u);
}

TEST_F(AnalyticsSenderTest, AMissingAttributionAssetIsReportedOnceAndNothingIsConfigured) {
  Remove("AttributionEventSettings");
  AnalyticsSender::Init();
  // Stage 1 would send tok_level1_start if the tokens were loaded. The calls were not cleared
  // after Init, so the empty list below covers the first-open event too.
  AnalyticsSender::StageEvent().StartStage(1);
  EXPECT_EQ(CallsOf({"attribution"}), Lines{});
  const auto errors = log.Messages(engine::LogLevel::Error);
  // One error after both the start-up and a stage event means that using the missing settings does
  // not report them again. The ASSERT also protects errors[0].
  ASSERT_EQ(errors.size(), 1u);
  // Only the asset path is looked for, so the rest of the message may be reworded freely.
  EXPECT_NE(errors[0].find("Velmorant/AttributionEventSettings"), std::string::npos);
}

// A delegator over one recording handler, to see what the ad forms forward.
class RecordingAdsDelegator : public Velmorant::LaunchOps::AdsEventDelegator {
 public:
  // The four failure overrides each write a line and the others do nothing, so the list holds
  // failures alone.
  struct Handler : Velmorant::LaunchOps::IAdsEventHandler {
    explicit Handler(Lines& seen) : seen(seen) {}
    // Joins operation, placement, error source, code and text, as in "Show bonus MediationSdk 3
    // [busy]". The brackets make an empty text visible as [].
    void Note(const char* op, const std::string& placement, const Velmorant::LaunchOps::ErrorInfo& error) {
      seen.push_back(std::string(op) + " " + placement + " " +
                     std::string(Velmorant::LaunchOps::ToString(error.ErrorFromType)) + " " +
                     std::to_string(error.ErrorCode) + " [" + error.ErrorStr + "]");
    }
    void Load(const std::string&) override {}
    void FailedToLoad(const std::string& p, const Velmorant::LaunchOps::ErrorInfo& e) override {
      Note("Load", p, e);
    }
    void Loaded(const std::string&) override {}
    void Prompt(const std::string&) override {}
    void Start(const std::string&) override {}
    void FailedToStart(const std::string& p, const Velmorant::LaunchOps::ErrorInfo& e) override {
      Note("Start", p, e);
    }
    void Show(const std::string&) override {}
    void FailedToShow(const std::string& p, const Velmorant::LaunchOps::ErrorInfo& e) override {
      Note("Show", p, e);
    }
    void Complete(const std::string&) override {}
    void FailedToComplete(const std::string& p, const Velmorant::LaunchOps::ErrorInfo& e) override {
      Note("Complete", p, e);
    }
    void Click(const std::string&) override {}
    void RevenuePaid(const std::string&, const Velmorant::LaunchOps::RevenuePaidInfo&) override {}
    // Refers to the list in the delegator, so the lines can still be read after Release has
    // dropped the handler. The handler must not outlive its delegator.
    Lines& seen;
  };

  Lines seen;

 protected:
  // Runs from Init and not at construction, which is why a failure sent before Init is lost.
  void TryAddGameStatsHandler() override { AddHandler(std::make_unique<Handler>(seen)); }
};

TEST(AdsEventDelegatorTest, TheShortFailureFormsForwardTheirErrorInfo) {
  using Velmorant::LaunchOps::EErrorFromType;
  RecordingAdsDelegator delegator;
  delegator.FailedToShow("p", EErrorFromType::MediationSdk, 1, "none yet");  // before Init: nobody
  delegator.Init();
  // If this added the handler again, the four failures below would be recorded twice, giving eight
  // lines.
  delegator.Init();  // a second Init keeps the handlers
  // The form without a text leaves ErrorStr empty, hence the [] in the expected line.
  delegator.FailedToStart("bonus", EErrorFromType::MediationSdk, 509);
  delegator.FailedToLoad("bonus", EErrorFromType::Unknown, 0, "timeout");
  delegator.FailedToShow("bonus", EErrorFromType::MediationSdk, 3, "busy");
  delegator.FailedToComplete("bonus", EErrorFromType::MediationSdk, 4, "closed");
  EXPECT_EQ(delegator.seen,
            (Lines{"Start bonus MediationSdk 509 []", "Load bonus Unknown 0 [timeout]",
                   "Show bonus MediationSdk 3 [busy]", "Complete bonus MediationSdk 4 [closed]"}));
  // Release takes the handler away, so the next failure reaches nobody and the count stays at
  // four.
  delegator.Release();
  delegator.FailedToStart("bonus", EErrorFromType::MediationSdk, 1);
  EXPECT_EQ(delegator.seen.size(), 4u);
}

// Runtimes one after another on one device: the version cohort and the first-open token persist.
class AnalyticsInstallTest : public ::testing::Test, protected Velmorant::testing::AnalyticsContent {
 protected:
  // Each runtime is local to StartUnder and already destroyed here, so nothing has the directory
  // in use when it is removed.
  ~AnalyticsInstallTest() override { std::filesystem::remove_all(data); }

  // Runs one launch under the given version with a new runtime and new ports, and returns only the
  // attribution and cohort lines in call order. What carries over between launches is the data
  // directory.
  Lines StartUnder(const std::string& version) {
    engine::RuntimeOptions options = Options();
    // Shared by all launches of a test, so preferences written by one are found by the next.
    options.dataPath = data;
    options.application.Version = version;
    engine::Runtime runtime(options);
    Velmorant::testing::ScriptedAppPorts ports(runtime);
    Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::DevelopmentBuild());
    AnalyticsSender::Init();
    // Read while the runtime still exists, and kept in a member because the return value carries
    // the calls.
    cohort = runtime.Preferences().GetString("C_V");
    // The calls are collected after quitting, so a matching line sent during shutdown would be
    // counted as well.
    runtime.App().Quit();
    Lines calls;
    for (const std::string& line : ports.Calls())
      if (line.starts_with("attribution.") || line.starts_with("progression.SetCustomDimension01"))
        calls.push_back(line);
    return calls;
  }

  // Built from root, which belongs to a base class and is therefore ready before this member is
  // initialised.
  std::filesystem::path data = root.string() + "-data";
  std::string cohort;
};

TEST_F(AnalyticsInstallTest, TheCohortStaysNewUnderTheFirstVersionAndTheFirstOpenIsSentOnce) {
  EXPECT_EQ(StartUnder("1.2.0"), (Lines{R"(attribution.TrackEvent("tok_first_open"))",
                                        R"(progression.SetCustomDimension01("NEW"))"}));
  EXPECT_EQ(cohort, "1.2.0");
  // The stored version equals the running one, so the player still counts as NEW, but the
  // first-open token has already been sent and is missing.
  EXPECT_EQ(StartUnder("1.2.0"), Lines{R"(progression.SetCustomDimension01("NEW"))"});
  // 1.3.0 differs from the stored 1.2.0, which gives OLD. The stored version is not replaced, as
  // the check below shows.
  EXPECT_EQ(StartUnder("1.3.0"), Lines{R"(progression.SetCustomDimension01("OLD"))"});
  EXPECT_EQ(cohort, "1.2.0");
}

}  // namespace
