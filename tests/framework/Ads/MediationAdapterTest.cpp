/*
 * Covers the mediation adapter from SDK start through loading, showing, retrying and timing out.
 * Most tests go through AdManager, fire SDK notices on the scripted port and step frames of 0.25
 * s, then compare the recorded calls and the results handed to callbacks. A notice takes effect in
 * the frame after it is fired, and a result may need a further one, so the waits are chosen just
 * below and just above each limit. The start test drives an adapter on its own, without the
 * manager.
 */
#include "framework/Ads/Adapter/MediationAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Ads/AdManager.h"
#include "tests/framework/Ads/AdsFixture.h"

namespace {

using sdk::IAdMediationListener;
using Velmorant::Ads::AdManager;
using Velmorant::Ads::Code;
using Velmorant::testing::kInterstitialUnit;
using Velmorant::testing::kRewardedUnit;
using Velmorant::testing::Lines;

// The manager and its mediation adapter, the SDK reported initialised.
class MediationAdapterTest : public Velmorant::testing::AdsTest {
 protected:
  // The SDK's ready notice makes the adapter send its first loads. They are cleared here, so the
  // tests count only the calls they cause.
  void SetUp() override {
    AdManager::Init(nullptr);
    ports.mediation->Fire(&IAdMediationListener::OnSdkInitialized);
    Frame();
    ports.ClearCalls();
  }

  // Counts exact matches since the last ClearCalls. A call with another unit or placement does not
  // count.
  int CountOf(const std::string& call) const {
    const Lines calls = Calls({"mediation"});
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  // Results are appended as they arrive, so the size also reveals a callback that ran twice or not
  // at all.
  std::vector<bool> interstitialResults;
  std::vector<Code> rewardedResults;
  std::function<void(bool)> OnInterstitial() {
    return [this](bool r) { interstitialResults.push_back(r); };
  }
  std::function<void(Code)> OnRewarded() {
    return [this](Code c) { rewardedResults.push_back(c); };
  }
};

TEST(MediationAdapterStartTest, StartsTheSdkThenConsentsLoadsAndOpensTheDebuggerOnce) {
  Velmorant::testing::AnalyticsContent content;
  engine::Runtime runtime(content.Options());
  Velmorant::testing::ScriptedAppPorts ports(runtime);
  Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::AdsBuild());
  engine::GameObject::Create("App").AddComponent<Velmorant::Core::App>();
  Velmorant::Ads::Adapter::MediationAdapter adapter;
  adapter.Init();
  // The repeated Init must add nothing: the expected list holds a single Initialize.
  adapter.Init();
  auto mediation = [&] {
    Lines out;
    for (const std::string& line : ports.Calls())
      if (line.rfind("mediation.", 0) == 0) out.push_back(line);
    return out;
  };
  // Nothing is loaded yet. Consent and loads wait for the initialised notice.
  EXPECT_EQ(mediation(), (Lines{R"(mediation.SetSdkKey("***"))", "mediation.Initialize()",
                                "mediation.SetVerboseLogging(true)"}));
  ports.ClearCalls();
  ports.mediation->Fire(&IAdMediationListener::OnSdkInitialized);
  runtime.Step();
  // The order is part of the check: the three privacy settings go out before the first load
  // request.
  EXPECT_EQ(mediation(), (Lines{"mediation.SetUserConsent(true)", "mediation.SetAgeRestrictedUser(false)",
                                "mediation.SetDoNotSell(false)", R"(mediation.LoadInterstitial("unit-is"))",
                                R"(mediation.LoadRewardedAd("unit-rv"))",
                                R"(mediation.CreateMediumRectangle("unit-mrec", BottomCenter))",
                                "mediation.ShowMediationDebugger()"}));
  EXPECT_EQ(runtime.Preferences().GetInt("SDK_TEST"), 1);

  ports.ClearCalls();
  ports.mediation->Fire(&IAdMediationListener::OnSdkInitialized);
  runtime.Step();
  const Lines again = mediation();
  // A second initialised notice does not open the debugger again; the preference SDK_TEST is
  // already 1.
  EXPECT_EQ(std::count(again.begin(), again.end(), "mediation.ShowMediationDebugger()"), 0);
}

TEST_F(MediationAdapterTest, InterstitialLoadFailuresRetryWithGrowingDelaysResetBySuccess) {
  // Each row: the seconds from a failure to the next load request.
  auto failAndWait = [&] {
    // Without this the load counted by the previous round would end the wait at once.
    ports.ClearCalls();
    ports.mediation->Fire(&IAdMediationListener::OnInterstitialLoadFailed, kInterstitialUnit,
                          sdk::AdError{509, "no fill"});
    Frame();
    // Taken after the frame that delivers the failure, so the measured gap is the retry delay
    // alone.
    const int failureFrame = static_cast<int>(runtime.GetTime().FrameCount());
    // The bound only stops an endless loop: 1000 frames are 250 s, while the longest delay of 64 s
    // takes 256 frames.
    for (int i = 0; i < 1000 && CountOf(R"(mediation.LoadInterstitial("unit-is"))") == 0; ++i) Frame();
    return (static_cast<int>(runtime.GetTime().FrameCount()) - failureFrame) * kFrame;
  };
  std::vector<float> gaps;
  for (int i = 0; i < 7; ++i) gaps.push_back(failAndWait());
  // The delay doubles with each failure in a row and stays at 64 from the sixth on. For the first,
  // 8 frames of 0.25 s give 2. The floats compare exactly because the frame length is a power of
  // two.
  EXPECT_EQ(gaps, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
  ports.mediation->Fire(&IAdMediationListener::OnInterstitialLoaded, kInterstitialUnit);
  Frame();
  EXPECT_EQ(failAndWait(), 2.0f);
}

TEST_F(MediationAdapterTest, AnInterstitialLoadedDuringTheWaitIsShownAndEndsTrueOnce) {
  AdManager::ShowInterstitial(OnInterstitial(), "play_is", true);
  // With no ad ready, the request itself sends a load and then waits.
  EXPECT_EQ(CountOf(R"(mediation.LoadInterstitial("unit-is"))"), 1);
  Seconds(2);
  // The double keeps readiness apart from the notice, so both are set before the frame that shows
  // the ad.
  ports.mediation->SetInterstitialReady(kInterstitialUnit, true);
  ports.mediation->Fire(&IAdMediationListener::OnInterstitialLoaded, kInterstitialUnit);
  Frame();
  EXPECT_EQ(CountOf(R"(mediation.ShowInterstitial("unit-is", "play_is"))"), 1);
  ports.mediation->Fire(&IAdMediationListener::OnInterstitialHidden, kInterstitialUnit);
  // Runs well past the request's time-out, so a timer left active after the show would add a
  // second result.
  Seconds(10);
  EXPECT_EQ(interstitialResults, std::vector<bool>{true});
}

TEST_F(MediationAdapterTest, AWaitingInterstitialEndsFalseAtItsTimeOutAndRefusesASecondRequest) {
  AdManager::ShowInterstitial(OnInterstitial(), "play_is", true);
  AdManager::ShowInterstitial(OnInterstitial(), "second", true);
  Frame();
  EXPECT_EQ(interstitialResults, std::vector<bool>{false}) << "the second, refused at once";
  // With the frame above this makes 4.75 s, just short of the limit. The next second crosses it
  // and the first request ends false.
  Seconds(4.5f);
  EXPECT_EQ(interstitialResults.size(), 1u);
  Seconds(1);
  EXPECT_EQ(interstitialResults, (std::vector<bool>{false, false}));
  EXPECT_EQ(CountOf(R"(mediation.ShowInterstitial("unit-is", "second"))"), 0);
}

TEST_F(MediationAdapterTest, ARewardedAdEndsHalfASecondAfterItsClose) {
  struct Case {
    bool rewarded;
    Code code;
  };
  // Both cases run on the same manager, so a first request left pending would make the second one
  // be refused.
  for (const Case& c : {Case{false, Code::SUCCESS}, Case{true, Code::REWARED}}) {
    rewardedResults.clear();
    ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
    AdManager::ShowRewardedVideo(OnRewarded(), "money_box", true, 5);
    EXPECT_EQ(CountOf(R"(mediation.ShowRewardedAd("unit-rv", "money_box"))"), 1);
    ports.ClearCalls();
    if (c.rewarded) {
      // The reward has to come before the close. It alone turns SUCCESS into REWARED; an ad closed
      // early still counts as a success.
      ports.mediation->Fire(&IAdMediationListener::OnRewardedAdRewardReceived, kRewardedUnit,
                            sdk::AdReward{1, "coin"});
    }
    ports.mediation->Fire(&IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
    Frame();
    EXPECT_EQ(rewardedResults, std::vector<Code>{});
    // The close was delivered one frame ago, so only 0.25 s of the half second has passed.
    Frame();
    EXPECT_EQ(rewardedResults, std::vector<Code>{}) << "the dispatch waits 0.5 s";
    Seconds(0.5f);
    EXPECT_EQ(rewardedResults, std::vector<Code>{c.code});
    const Lines app = Calls({"app"});
    // The "complete" event goes to app analytics only for a rewarded view; the ClearCalls above
    // keeps the first case out of the count.
    EXPECT_EQ(std::count_if(
                  app.begin(), app.end(),
                  [](const std::string& l) { return l.find(R"("action"="complete")") != std::string::npos; }),
              c.rewarded ? 1 : 0);
  }
}

TEST_F(MediationAdapterTest, ARewardedRequestWithoutAnAdTimesOutAfterFiveSeconds) {
  AdManager::ShowRewardedVideo(OnRewarded(), "money_box", true, 5);
  Seconds(4.75f);
  EXPECT_EQ(rewardedResults, std::vector<Code>{});
  // Brings the total to 5.5 s, past the limit of 5 passed with the request. The time-out is also
  // reported to live-ops as a failed show.
  Seconds(0.75f);
  EXPECT_EQ(rewardedResults, std::vector<Code>{Code::TIME_OUT});
  const Lines live = Calls({"liveops"});
  EXPECT_EQ(
      std::count(live.begin(), live.end(),
                 R"(liveops.SendCustomEvent("ad_rv", ["action"="FailedToShow", "placement"="money_box", )"
                 R"("error_type"="Unknown", "error_code"="0", "error_str"=""]))"),
      1);
}

TEST_F(MediationAdapterTest, RewardedLoadsAfterAFailureWaitFiveSecondsAndASuccessResetsThem) {
  const std::string load = R"(mediation.LoadRewardedAd("unit-rv"))";
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdLoadFailed, kRewardedUnit, sdk::AdError{509, ""});
  Frame();
  // 19 frames are one short of the 5 s delay; the single frame after them sends the load.
  Seconds(4.75f);
  EXPECT_EQ(CountOf(load), 0);
  Seconds(0.25f);
  EXPECT_EQ(CountOf(load), 1);
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdLoaded, kRewardedUnit);
  // The close asks for the next load. Fired together with the loaded notice, it shows that the
  // success has already lifted the 5 s wait.
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
  Frame();
  EXPECT_EQ(CountOf(load), 2) << "the first load after a success goes out at once";
}

TEST_F(MediationAdapterTest, ShowBannerBeforeLoadBannerCreatesItAtTheTop) {
  AdManager::ShowBanner();
  EXPECT_EQ(Calls({"mediation"}),
            (Lines{R"(mediation.CreateBanner("unit-bn", TopCenter))",
                   R"(mediation.SetBannerBackgroundColor("unit-bn", {r=0, g=0, b=0, a=255}))",
                   R"(mediation.ShowBanner("unit-bn"))"}));
  AdManager::HideBanner();
  // Asks for the bottom after the banner was made at the top and hidden. The last call is still
  // the destroy, so no new banner is created.
  AdManager::LoadBanner(AdManager::BannerPosiiton::BOTTOM);
  EXPECT_EQ(Calls({"mediation"}).back(), R"(mediation.DestroyBanner("unit-bn"))")
      << "still counts as created";
}

}  // namespace
