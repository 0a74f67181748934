// Every scripted double records the calls it gets, with their arguments, in order, and delivers the
// notices and completions a test fires on the main thread at the next frame, never inside a call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "sdk/ads/ScriptedAdMediation.h"
#include "sdk/appanalytics/ScriptedAppAnalytics.h"
#include "sdk/appopen/ScriptedAppOpenAds.h"
#include "sdk/attribution/ScriptedAttribution.h"
#include "sdk/bidding/ScriptedAdBidding.h"
#include "sdk/liveops/ScriptedLiveOpsAnalytics.h"
#include "sdk/progression/ScriptedProgressionAnalytics.h"
#include "sdk/review/ScriptedInAppReview.h"
#include "sdk/social/ScriptedSocial.h"

namespace sdk {
namespace {

using Lines = std::vector<std::string>;

// One case per service: Act() makes calls (checking what they answer at once) and fires what the
// service sends; `seen` collects what reached the game.
struct AdMediationCase : IAdMediationListener {
  // The port is given the address of this case, so the case must not be copied or moved
  // afterwards. The fixture builds it in place.
  explicit AdMediationCase(engine::MainThreadQueue& queue) : port(queue) { port.SetListener(this); }

  void Act() {
    // The recorder shows the key as "***", so a test log does not carry it.
    port.SetSdkKey("secret-key");
    // Sets what the next question will answer. It is a control for the test and not part of the
    // service, so it is not among the expected calls; the question itself is.
    port.SetInterstitialReady("is", true);
    EXPECT_TRUE(port.IsInterstitialReady("is"));
    port.ShowInterstitial("is", "play_is");
    port.CreateBanner("bn", AdViewPosition::BottomCenter);
    port.SetBannerBackgroundColor("bn", AdColor{});
    // Fire names the listener method to run and its arguments. The notice is only queued here and
    // reaches this case at the drain.
    port.Fire(&IAdMediationListener::OnRewardedAdRewardReceived, "rv", AdReward{1, "coin"});
    port.Fire(&IAdMediationListener::OnInterstitialLoadFailed, "is", AdError{509, "no fill"});
    port.Fire(&IAdMediationListener::OnBannerRevenuePaid, "bn",
              AdRevenueInfo{"net", "bn", "main", "banner", 0.5});
  }
  // A default colour is recorded as opaque black, with a=255, though the caller set no field.
  static Lines ExpectedCalls() {
    return {R"(SetSdkKey("***"))", R"(IsInterstitialReady("is"))", R"(ShowInterstitial("is", "play_is"))",
            R"(CreateBanner("bn", BottomCenter))",
            R"(SetBannerBackgroundColor("bn", {r=0, g=0, b=0, a=255}))"};
  }
  // The order is that of the Fire calls: reward, failed load, revenue.
  static Lines ExpectedSeen() {
    return {
        R"(Reward("rv", {amount=1, label="coin"}))", R"(LoadFailed("is", {code=509, message="no fill"}))",
        R"(Revenue("bn", {network="net", unit="bn", placement="main", networkPlacement="banner", usd=0.5}))"};
  }

  // The handlers turn what arrives into one line of text, so a wrong or lost argument shows as
  // plainly as a missing notice.
  void OnRewardedAdRewardReceived(const std::string& unit, const AdReward& reward) override {
    seen.push_back(CallText("Reward", unit, reward));
  }
  void OnInterstitialLoadFailed(const std::string& unit, const AdError& error) override {
    seen.push_back(CallText("LoadFailed", unit, error));
  }
  void OnBannerRevenuePaid(const std::string& unit, const AdRevenueInfo& info) override {
    seen.push_back(CallText("Revenue", unit, info));
  }

  ScriptedAdMediation port;
  Lines seen;
};

struct AppOpenCase : IAppOpenAdsListener {
  explicit AppOpenCase(engine::MainThreadQueue& queue) : port(queue) { port.SetListener(this); }

  void Act() {
    // BuildRequest() is an argument of Load, so it runs first and is recorded first. A request
    // with nothing set is recorded as {}.
    port.Load("ao", port.BuildRequest(),
              [this](const AppOpenLoadResult& r) { seen.push_back(CallText("Loaded", r)); });
    // Answers the Load above with ad 7 and no error. The callback waits for the drain, as the
    // fired notices do.
    port.CompleteLoad(AppOpenLoadResult{7, ""});
    port.Show(7);
    port.Fire(&IAppOpenAdsListener::OnAdPaid, AppOpenAdId{7},
              std::optional<AdValue>(AdValue{1234567, "USD"}));
    port.Fire(&IAppOpenAdsListener::OnAdClosed, AppOpenAdId{7});
  }
  static Lines ExpectedCalls() { return {"BuildRequest()", R"(Load("ao", {}))", "Show(7)"}; }
  static Lines ExpectedSeen() {
    return {R"(Loaded({ad=7, error=""}))", R"(Paid(7, {micros=1234567, currency="USD"}))", "Closed(7)"};
  }

  void OnAdPaid(AppOpenAdId ad, const std::optional<AdValue>& value) override {
    seen.push_back(CallText("Paid", ad, value));
  }
  void OnAdClosed(AppOpenAdId ad) override { seen.push_back(CallText("Closed", ad)); }

  ScriptedAppOpenAds port;
  Lines seen;
};

struct AppAnalyticsCase {
  explicit AppAnalyticsCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    // The answer is supplied by CompleteDependencyCheck at the end, so the callback is held while
    // other calls are recorded.
    port.CheckDependencies([this](DependencyStatus s) { seen.push_back(CallText("Checked", s)); });
    // One parameter for each kind of value used: text, whole number and fraction. The record keeps
    // them apart, with quotes around "net" but none around 2 or 0.25.
    port.LogEvent(IAppAnalytics::kAdImpressionEvent,
                  {{"ad_source", std::string("net")}, {"count", int64_t{2}}, {"value", 0.25}});
    port.LogCrash("boom\nat Main()");
    port.CompleteDependencyCheck(DependencyStatus::Missing);
  }
  static Lines ExpectedCalls() {
    // The x delimiter is needed because the text contains a bracket followed by a quote, after
    // Main(, which would end a plain raw string early. The \n here is a backslash and an n, which
    // is how the recorder writes the real line break.
    return {"CheckDependencies()",
            R"(LogEvent("ad_impression", ["ad_source"="net", "count"=2, "value"=0.25]))",
            R"x(LogCrash("boom\nat Main()"))x"};
  }
  static Lines ExpectedSeen() { return {"Checked(Missing)"}; }

  ScriptedAppAnalytics port;
  Lines seen;
};

struct ProgressionAnalyticsCase {
  explicit ProgressionAnalyticsCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    port.AddProgressionEvent(ProgressionStatus::Complete, {"stage_3"}, 120);
    // This call leaves out the last argument and its record stops at NoFill. The later AddAdEvent
    // gives no reason but adds 12, so its record ends in none, 12.
    port.AddAdEvent(GameAdAction::FailedShow, GameAdType::RewardedVideo, "mediation", "money_box",
                    NoAdReason::NoFill);
    port.AddDesignEvent("shop:open", std::nullopt);
    port.AddAdEvent(GameAdAction::Show, GameAdType::RewardedVideo, "mediation", "money_box", std::nullopt,
                    int64_t{12});
    // Fixes the reading that StopTimer returns, so no clock is involved. Only StopTimer appears
    // among the calls.
    port.SetTimerReading("money_box", 40);
    EXPECT_EQ(port.StopTimer("money_box"), 40);
  }
  static Lines ExpectedCalls() {
    return {R"(AddProgressionEvent(Complete, ["stage_3"], 120))",
            R"(AddAdEvent(FailedShow, RewardedVideo, "mediation", "money_box", NoFill))",
            R"(AddDesignEvent("shop:open", none))",
            R"(AddAdEvent(Show, RewardedVideo, "mediation", "money_box", none, 12))",
            R"(StopTimer("money_box"))"};
  }
  // Nothing is sent back by this service. The empty list and the unused seen are there because the
  // shared test body reads them for each case.
  static Lines ExpectedSeen() { return {}; }

  ScriptedProgressionAnalytics port;
  Lines seen;
};

struct AttributionCase {
  explicit AttributionCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    // The token is recorded only as set. The empty braces at the end mean no secret, which is
    // recorded as none.
    port.Start(
        AttributionConfig{"token", AttributionEnvironment::Sandbox, AttributionLogLevel::Info, true, {}});
    port.TrackEvent("abc123", 0.99, "USD");
    port.TrackAdRevenue(AttributionAdRevenue{"mediation", 0.01, "USD", "net", "rv", "money_box"});
  }
  static Lines ExpectedCalls() {
    return {
        "Start({token=set, environment=Sandbox, logLevel=Info, background=true, secret=none})",
        R"(TrackEvent("abc123", 0.99, "USD"))",
        R"(TrackAdRevenue({source="mediation", revenue=0.01, currency="USD", network="net", unit="rv", placement="money_box"}))"};
  }
  static Lines ExpectedSeen() { return {}; }

  ScriptedAttribution port;
  Lines seen;
};

struct AdBiddingCase {
  // The queue is taken as in the other cases, since the fixture builds each of them from a queue
  // alone.
  explicit AdBiddingCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() { port.SetAppStoreUrl("page?id=app"); }
  static Lines ExpectedCalls() { return {R"(SetAppStoreUrl("page?id=app"))"}; }
  static Lines ExpectedSeen() { return {}; }

  ScriptedAdBidding port;
  Lines seen;
};

struct LiveOpsCase {
  explicit LiveOpsCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    port.Start();
    // Reads a value inside the callback, so the new values must be in place before the completion
    // runs: the expected line holds both true and "1". This GetValue happens during the drain,
    // after the calls have been compared.
    port.UpdateRemoteConfig(
        [this](bool changed) { seen.push_back(CallText("Updated", changed, port.GetValue("IS_ON"))); });
    port.SendCustomEvent("ad_rv", {{"action", "Show"}, {"placement", "money_box"}});
    port.SendProgressionEvent(LiveOpsProgressionStatus::Started, "world_0", "stage_1", std::nullopt);
    port.TrackAdView(AdViewType::Banner, "");
    port.TrackAdShown("1", "money_box", "Rewarded", "Completed");
    // Supplies the remote values and queues the completion of the update asked for above.
    port.CompleteRemoteConfig({{"IS_ON", "1"}});
  }
  static Lines ExpectedCalls() {
    return {"Start()",
            "UpdateRemoteConfig()",
            R"(SendCustomEvent("ad_rv", ["action"="Show", "placement"="money_box"]))",
            R"(SendProgressionEvent(Started, "world_0", "stage_1", none))",
            R"(TrackAdView(Banner, ""))",
            R"(TrackAdShown("1", "money_box", "Rewarded", "Completed"))"};
  }
  static Lines ExpectedSeen() { return {R"(Updated(true, "1"))"}; }

  ScriptedLiveOpsAnalytics port;
  Lines seen;
};

struct SocialCase {
  explicit SocialCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    // The completion calls back into the port, which must accept a call while it is delivering an
    // answer. It must also count as initialised by then.
    port.Init([this] {
      seen.push_back(CallText("Inited", port.IsInitialized()));
      port.ActivateApp();
    });
    port.SetAdvertiserTrackingEnabled(true);
    port.CompleteInit();
  }
  // ActivateApp is called by the completion, so it is recorded at the drain, after the others.
  static Lines ExpectedCalls() { return {"Init()", "SetAdvertiserTrackingEnabled(true)"}; }
  static Lines ExpectedSeen() { return {"Inited(true)"}; }

  ScriptedSocial port;
  Lines seen;
};

struct InAppReviewCase {
  explicit InAppReviewCase(engine::MainThreadQueue& queue) : port(queue) {}

  void Act() {
    // Only the presence of the flow and the error code are noted: a flow with code 0 gives
    // Requested(true, 0).
    port.RequestReviewFlow([this](const IInAppReview::RequestResult& result) {
      seen.push_back(CallText("Requested", result.Flow.has_value(), result.ErrorCode));
    });
    // The flow is written by hand, because the answer to the request has not been delivered yet
    // when the launch is made.
    port.LaunchReviewFlow(
        {5}, [this](std::optional<int32_t> error) { seen.push_back(CallText("Launched", error)); });
    port.CompleteRequest({IInAppReview::ReviewFlow{5}, 0});
    // An empty error means the launch succeeded and is shown as none.
    port.CompleteLaunch(std::nullopt);
  }
  static Lines ExpectedCalls() { return {"RequestReviewFlow()", "LaunchReviewFlow(5)"}; }
  static Lines ExpectedSeen() { return {"Requested(true, 0)", "Launched(none)"}; }

  ScriptedInAppReview port;
  Lines seen;
};

// A new case needs a constructor taking the queue, Act(), the two expected lists, and members
// named port and seen. It is run once it is added to Cases.
template <class Case>
class ScriptedPortTest : public ::testing::Test {
 protected:
  // Declared before scenario, whose port is built on it, and so destroyed after it.
  engine::MainThreadQueue queue;
  Case scenario{queue};
};

using Cases = ::testing::Types<AdMediationCase, AppOpenCase, AppAnalyticsCase, ProgressionAnalyticsCase,
                               AttributionCase, AdBiddingCase, LiveOpsCase, SocialCase, InAppReviewCase>;
TYPED_TEST_SUITE(ScriptedPortTest, Cases);

// Runs once for each type in Cases. The members are reached through this-> because the base class
// depends on the type parameter.
TYPED_TEST(ScriptedPortTest, RecordsCallsInOrderAndDeliversNoticesAtTheNextFrame) {
  this->scenario.Act();
  // Compared before the drain, because a completion may make further calls, as SocialCase does
  // with ActivateApp.
  EXPECT_EQ(this->scenario.port.Calls(), TypeParam::ExpectedCalls());
  EXPECT_TRUE(this->scenario.seen.empty()) << "a notice ran inside a call";

  // A single drain has to deliver everything that Act() set off.
  this->queue.Drain();
  EXPECT_EQ(this->scenario.seen, TypeParam::ExpectedSeen());
}

// Typed suites are registered with a number after the name, so this plain suite can share the name
// without using the fixture.
TEST(ScriptedPortTest, NoticesStillQueuedWhenThePortIsGoneAreDropped) {
  engine::MainThreadQueue queue;
  struct Listener : IAdMediationListener {
    int initialised = 0;
    void OnSdkInitialized() override { ++initialised; }
  } listener;
  {
    // The port lives only in this inner block, while the queue and the listener outlast it. The
    // notice is therefore still queued when its sender is destroyed.
    ScriptedAdMediation port(queue);
    port.SetListener(&listener);
    port.Fire(&IAdMediationListener::OnSdkInitialized);
  }
  // The queued entry is still taken out and counted, hence 1, but it must notice that the port is
  // gone and leave the listener alone.
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(listener.initialised, 0);
}

TEST(ScriptedPortTest, DoublesSharingARecorderShowTheOrderAcrossServices) {
  engine::MainThreadQueue queue;
  // Declared before the doubles that record into it, so it outlives them.
  CallRecorder shared;
  ScriptedAppAnalytics app(queue, shared, "app");
  ScriptedAttribution attribution(queue, shared, "attribution");

  app.LogEvent("level_start", {});
  attribution.TrackEvent("tok");
  app.LogCrash("boom");

  // The shared recorder puts the name given to each double before its calls. Each double's own
  // list has only its own calls, without that prefix.
  EXPECT_EQ(shared.Calls(), (Lines{R"(app.LogEvent("level_start", []))", R"(attribution.TrackEvent("tok"))",
                                   R"(app.LogCrash("boom"))"}));
  EXPECT_EQ(app.Calls(), (Lines{R"(LogEvent("level_start", []))", R"(LogCrash("boom"))"}));
  EXPECT_EQ(attribution.Calls(), Lines{R"(TrackEvent("tok"))"});
}

}  // namespace
}  // namespace sdk
