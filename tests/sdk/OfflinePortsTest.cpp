// The offline services answer as an idle service does (never ready, no remote value, set-up
// completed) at the next frame, and keep what they were asked in one readable log file.

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "sdk/ads/OfflineAdMediation.h"
#include "sdk/appanalytics/OfflineAppAnalytics.h"
#include "sdk/appopen/OfflineAppOpenAds.h"
#include "sdk/attribution/OfflineAttribution.h"
#include "sdk/bidding/OfflineAdBidding.h"
#include "sdk/liveops/OfflineLiveOpsAnalytics.h"
#include "sdk/progression/OfflineProgressionAnalytics.h"
#include "sdk/review/OfflineInAppReview.h"
#include "sdk/social/OfflineSocial.h"
#include "tests/sdk/TempFolder.h"

namespace sdk {
namespace {

// One queue and one log file serve the services a test builds. Calls are made first, then
// queue.Drain() stands for the next frame and lets the answers out, so checks placed before the
// drain show that nothing was answered inside a call.
class OfflinePortsTest : public ::testing::Test {
 protected:
  // Reads the file anew at each call, so a test compares everything the services have written up
  // to that point.
  std::string Log() const { return testing::ReadFile(logPath); }

  engine::MainThreadQueue queue;
  testing::TempFolder folder;
  // Built from folder, so it must stay declared after it. The "sdk" folder below it is not made
  // here, so a log that reads back also shows that the service made the folder.
  std::filesystem::path logPath = folder.Path() / "sdk" / "events.log";
};

TEST_F(OfflinePortsTest, MediationInitialisesButNeverHasAnAd) {
  struct Listener : IAdMediationListener {
    std::vector<std::string> seen;
    void OnSdkInitialized() override { seen.push_back("initialised"); }
    void OnInterstitialLoaded(const std::string&) override { seen.push_back("loaded"); }
    void OnInterstitialLoadFailed(const std::string&, const AdError&) override {
      seen.push_back("load failed");
    }
    void OnRewardedAdDisplayFailed(const std::string& unit, const AdError& error) override {
      // CallText writes a name and its arguments as the log does, with text in quotes: unit "rv"
      // and code -1 give display failed("rv", -1).
      seen.push_back(CallText("display failed", unit, error.Code));
    }
  } listener;
  OfflineAdMediation ads(queue, logPath);
  ads.SetListener(&listener);

  ads.SetSdkKey("secret-key");
  ads.Initialize();
  ads.LoadInterstitial("is");
  ads.ShowRewardedAd("rv", "money_box");
  EXPECT_TRUE(listener.seen.empty());
  queue.Drain();

  // The comparison is exact, so it also shows that the load of "is" brought neither a loaded nor a
  // load failed notice.
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialised", R"(display failed("rv", -1))"}));
  EXPECT_FALSE(ads.IsInterstitialReady("is"));
  EXPECT_FALSE(ads.IsRewardedAdReady("rv"));
  // SetSdkKey is logged with empty brackets: the key itself must not reach the file. The readiness
  // questions asked above leave no line either.
  EXPECT_EQ(Log(),
            "ads.SetSdkKey()\nads.Initialize()\nads.LoadInterstitial(\"is\")\n"
            "ads.ShowRewardedAd(\"rv\", \"money_box\")\n");
}

TEST_F(OfflinePortsTest, AppOpenLoadsFailAndAShowFailsToShow) {
  struct Listener : IAppOpenAdsListener {
    std::string failed;
    void OnAdFailedToShow(AppOpenAdId, const std::string& message) override { failed = message; }
  } listener;
  OfflineAppOpenAds appOpen(queue, logPath);
  appOpen.SetListener(&listener);
  // Stays empty until the callback runs, which tells "not answered yet" apart from "answered with
  // a failure".
  std::optional<AppOpenLoadResult> loaded;

  appOpen.Load("ao", appOpen.BuildRequest(), [&](const AppOpenLoadResult& result) { loaded = result; });
  appOpen.Show(3);
  EXPECT_FALSE(loaded);
  queue.Drain();

  // ASSERT rather than EXPECT, because the next lines dereference the result.
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->Succeeded());
  EXPECT_EQ(loaded->ErrorMessage, OfflineAppOpenAds::kNoFillMessage);
  EXPECT_EQ(listener.failed, OfflineAppOpenAds::kNoFillMessage);
}

TEST_F(OfflinePortsTest, AppAnalyticsIsAvailableAndLogsEventsAndCrashes) {
  OfflineAppAnalytics analytics(queue, logPath);
  std::optional<DependencyStatus> status;
  analytics.CheckDependencies([&](DependencyStatus s) { status = s; });
  analytics.LogEvent("level_start", {{"stage_id", std::string("stage_001")}});
  // The text holds a real line break. The log writes it as a backslash and an n, so one crash
  // stays on one line.
  analytics.LogCrash("NullReference\n  at Shelf.Fill()");
  // The call is logged at once, ahead of the two lines after it, but its answer waits for the
  // drain.
  EXPECT_FALSE(status);
  queue.Drain();

  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_EQ(Log(),
            "appanalytics.CheckDependencies()\n"
            "appanalytics.LogEvent(\"level_start\", [\"stage_id\"=\"stage_001\"])\n"
            "appanalytics.LogCrash(\"NullReference\\n  at Shelf.Fill()\")\n");
}

TEST_F(OfflinePortsTest, LiveOpsStartsOnceAndHasNoRemoteValue) {
  OfflineLiveOpsAnalytics liveOps(queue, logPath);
  liveOps.Start();
  // The second Start does nothing: the log expected below has a single liveops.Start() line.
  liveOps.Start();
  EXPECT_TRUE(liveOps.IsStarted());
  // Collects every call of the callback instead of the last one, so a repeated answer would show
  // as a second element.
  std::vector<bool> updates;
  liveOps.UpdateRemoteConfig([&](bool changed) { updates.push_back(changed); });
  EXPECT_TRUE(updates.empty());
  queue.Drain();
  // A second frame must not deliver the answer again; updates still holds one false after it.
  queue.Drain();

  EXPECT_EQ(updates, std::vector<bool>{false});
  // Without a fallback a missing key reads as empty text; with one, the fallback comes back as
  // given, here "30".
  EXPECT_EQ(liveOps.GetValue("IS_ON"), "");
  EXPECT_EQ(liveOps.GetValue("IS_INTERVAL", "30"), "30");
  liveOps.TrackAdView(AdViewType::Banner, "");
  liveOps.TrackAdShown("2", "LevelUp_transfermap", "Rewarded", "False");
  EXPECT_EQ(Log(),
            "liveops.Start()\nliveops.UpdateRemoteConfig()\nliveops.TrackAdView(Banner, \"\")\n"
            "liveops.TrackAdShown(\"2\", \"LevelUp_transfermap\", \"Rewarded\", \"False\")\n");
}

TEST_F(OfflinePortsTest, SocialAndReviewComplete) {
  OfflineSocial social(queue, logPath);
  OfflineInAppReview review(queue, logPath);
  bool initialised = false;
  std::optional<IInAppReview::RequestResult> request;

  // Asks IsInitialized() from inside the completion, so the service must change its state before
  // it calls back. Init() alone leaves the state false until the drain.
  social.Init([&] { initialised = social.IsInitialized(); });
  review.RequestReviewFlow([&](const IInAppReview::RequestResult& result) { request = result; });
  EXPECT_FALSE(social.IsInitialized());
  queue.Drain();

  EXPECT_TRUE(initialised);
  ASSERT_TRUE(request);
  // The review request is answered too, but without a flow and with an error code, so a caller
  // waiting for the answer is not left hanging.
  EXPECT_FALSE(request->Flow);
  EXPECT_EQ(request->ErrorCode, OfflineInAppReview::kServiceUnavailable);
}

TEST_F(OfflinePortsTest, SendOnlyServicesLogWhatTheyAreToldAndNoConfigurationValues) {
  // A hand-moved clock. The lambda reads it by reference, so adding 250 between start and stop
  // makes the timer read exactly 250.
  int64_t now = 0;
  // These three services are built without a queue, as they have no answers to send back.
  OfflineProgressionAnalytics game(logPath, [&] { return now; });
  OfflineAttribution attribution(logPath);
  OfflineAdBidding bidding(logPath);

  game.AddProgressionEvent(ProgressionStatus::Start, {"stage_1"}, std::nullopt);
  game.StartTimer("money_box");
  now += 250;
  EXPECT_EQ(game.StopTimer("money_box"), 250);
  // Both the token and the secret are given here, yet the log may only say that each is set.
  attribution.Start(AttributionConfig{"app-token", AttributionEnvironment::Production,
                                      AttributionLogLevel::Error, true,
                                      AttributionSecret::Parse("1,2,3,4,5")});
  attribution.TrackEvent("first_open");
  bidding.SetAppStoreUrl("page/app");

  // The timer calls are absent from the log: of the calls on game, only the progression event is
  // written.
  EXPECT_EQ(Log(),
            "progression.AddProgressionEvent(Start, [\"stage_1\"], none)\n"
            "attribution.Start({token=set, environment=Production, logLevel=Error, background=true, "
            "secret=set})\n"
            "attribution.TrackEvent(\"first_open\")\n"
            "bidding.SetAppStoreUrl(\"page/app\")\n");
}

}  // namespace
}  // namespace sdk
