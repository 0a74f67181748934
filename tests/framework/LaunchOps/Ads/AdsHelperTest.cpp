/*
 * Drives the AdsHelper entry points for interstitials, rewarded ads and banners on a clock the
 * tests move by hand, and checks when and how often their callbacks run. A test first sets up
 * AdManager, with Init to run over the installed mediation or InitWith to hand it an adapter
 * directly, and only then asks for an ad. Results come back through lambdas that count or collect,
 * while the recorded port calls show what was reported. The lock value in Paused is shared by
 * interstitials and rewarded ads, so several tests also check that it returns to 0 once the
 * requests have ended.
 */
#include "framework/LaunchOps/Ads/AdsHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ads/AdManager.h"
#include "framework/Ads/Adapter/EditorAdapter.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/User.h"
#include "sdk/ads/OfflineAdMediation.h"
#include "tests/framework/Ads/AdsFixture.h"

namespace {

using sdk::IAdMediationListener;
using Velmorant::Ads::AdManager;
using Velmorant::LaunchOps::Ads::AdsHelper;
using Velmorant::LaunchOps::Ads::EBannerPosition;
using Velmorant::LaunchOps::Ads::EInterstitialPlacement;
using Velmorant::LaunchOps::Ads::ERewardedPlacement;
using Velmorant::testing::kInterstitialUnit;
using Velmorant::testing::kRewardedUnit;
using Velmorant::testing::Lines;

// The whole value of LockPlacements while an interstitial is pending. Tests compare it for
// equality, so any further lock held at the same time fails them too.
constexpr int32_t kInterstitialLock = 1;

class AdsHelperTest : public Velmorant::testing::AdsTest {
 protected:
  // Past the cool-down of the user record's first use.
  void SetUp() override { Advance(100); }

  // Counts recorded lines of one port that contain the text, not occurrences: a line holding it
  // twice still counts once.
  int Count(const std::string& port, const std::string& part) const {
    const Lines calls = Calls({port});
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
};

TEST_F(AdsHelperTest, AnInterstitialCompletesWithinThirtySecondsWhenTheManagerStaysSilent) {
  AdManager::InitWith(std::make_unique<Velmorant::testing::HeldAdapter>(), nullptr);
  int done = 0;
  AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [&] { ++done; });
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), kInterstitialLock);
  // 29.75 s stays just under the limit and the next 0.5 s brings the total to 30.25 s, so the
  // completion has to fall between the two checks.
  Seconds(29.75f);
  EXPECT_EQ(done, 0);
  Seconds(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), 0);
  // Another minute would expose a late second completion; the count must stay at 1.
  Seconds(60);
  EXPECT_EQ(done, 1);
}

TEST_F(AdsHelperTest, SkipSwitchesActInDevelopmentBuildsOnly) {
  AdManager::InitWith(std::make_unique<Velmorant::testing::HeldAdapter>(), nullptr);
  // Both passes turn the switches on and find them stored as 1. Only the build differs, so the
  // release pass proves that a stored switch is ignored there.
  for (const bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "development" : "release");
    Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::AdsBuild(dev));
    AdsHelper::Interstitial::SetIsOnSkippedCheat(true);
    AdsHelper::RewardedVideo::SetIsOnSkippedCheat(true);
    EXPECT_EQ(runtime.Preferences().GetInt("ah_is_sk"), 1);
    EXPECT_EQ(runtime.Preferences().GetInt("ah_rv_sk"), 1);
    // Cleared after the switches are set, so the emptiness check below sees nothing but what the
    // two Show calls cause.
    ports.ClearCalls();
    int interstitialDone = 0;
    std::vector<bool> rewarded;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [&] { ++interstitialDone; });
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, [&](bool r) { rewarded.push_back(r); });
    // No frame runs between the requests and these checks, so a skipped ad must complete inside
    // Show itself. In the release pass the held adapter leaves both requests pending, hence 0 and
    // an empty list.
    EXPECT_EQ(interstitialDone, dev ? 1 : 0);
    EXPECT_EQ(rewarded, dev ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(ports.Calls().empty(), dev) << "a skipped ad reports nothing";
  }
}

TEST_F(AdsHelperTest, ARewardedAdClosedWithoutTheRewardGivesFalseAndAFailureReport) {
  AdManager::Init(nullptr);
  ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
  std::vector<bool> results;
  AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, [&](bool r) { results.push_back(r); });
  // The ad is hidden with no OnRewardedAdRewardReceived before it, and that missing event is what
  // turns the result into false.
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
  Seconds(1);
  EXPECT_EQ(results, std::vector<bool>{false});
  // The three fields are matched as one piece of text, so they must stand next to each other in
  // this order.
  EXPECT_EQ(Count("liveops", R"("action"="FailedToShow", "placement"="money_box", "error_type"="Unknown")"),
            1);
  EXPECT_FALSE(Velmorant::Core::User::IsRewardShown());
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), 0);
}

// Covers a lock shared by two requests: when the refused one completes, it must not release the
// lock that the waiting one still needs.
TEST_F(AdsHelperTest, OverlappingInterstitialRequestsEachCompleteOnceAndTheLockClearsAfterTheLast) {
  AdManager::Init(nullptr);
  int first = 0;
  int second = 0;
  AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [&] { ++first; });
  AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [&] { ++second; });
  Frame();
  Frame();
  EXPECT_EQ(second, 1) << "refused by the adapter while the first waits";
  EXPECT_EQ(first, 0);
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), kInterstitialLock);
  // Six seconds end the first request through its own wait, well before the thirty-second limit of
  // the silent-manager test.
  Seconds(6);
  EXPECT_EQ(first, 1) << "the first's own wait ran out";
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), 0);
  // Moves past thirty seconds as well, so a leftover timeout of either request would push the sum
  // above 2.
  Seconds(40);
  EXPECT_EQ(first + second, 2);
}

TEST_F(AdsHelperTest, ARewardedRequestDuringTheDispatchFailsWhileTheFirstIsPaid) {
  AdManager::Init(nullptr);
  ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
  Lines results;
  AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box,
                                 [&](bool r) { results.push_back(r ? "first true" : "first false"); });
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdRewardReceived, kRewardedUnit,
                        sdk::AdReward{1, "coin"});
  // The reward arrives before the close, but the result is still outstanding after the next frame.
  // The second request is placed in that gap.
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
  Frame();
  AdsHelper::RewardedVideo::Show(ERewardedPlacement::boostup_scooter,
                                 [&](bool r) { results.push_back(r ? "second true" : "second false"); });
  Seconds(2);
  // The order matters as much as the values: the second request is refused first, and the first is
  // still paid afterwards.
  EXPECT_EQ(results, (Lines{"second false", "first true"}));
  EXPECT_TRUE(Velmorant::Core::User::IsRewardShown());
  EXPECT_EQ(AdsHelper::Paused::LockPlacements(), 0);
}

TEST_F(AdsHelperTest, ShowWithExtAppendsTheTextAndABannerShownBeforeItsLoadIsRefused) {
  AdManager::InitWith(std::make_unique<Velmorant::Ads::Adapter::EditorAdapter>(), nullptr);
  struct Case {
    std::string ext;
    std::string placement;
  };
  // The text is joined to the placement name as it is, so money_box with _lv3 is reported as
  // money_box_lv3.
  for (const Case& c : {Case{"_lv3", "money_box_lv3"}, Case{"", "money_box"}}) {
    ports.ClearCalls();
    std::vector<bool> results;
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::money_box, c.ext,
                                          [&](bool r) { results.push_back(r); });
    Seconds(1.5f);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The closing quote belongs to the pattern. Without it, a search for money_box would also
    // match a line for money_box_lv3.
    EXPECT_EQ(Count("liveops", R"("action"="Complete", "placement"=")" + c.placement + "\""), 1)
        << c.placement;
  }

  // Show before Load leaves the banner hidden and logs one error. The full list of errors is
  // compared, so the rewarded rounds above must not have logged any.
  AdsHelper::Banner::Show();
  EXPECT_FALSE(AdsHelper::Banner::IsVisibled());
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            Lines{"[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요."});
  AdsHelper::Banner::Load(EBannerPosition::Top);
  // A second Load does not move the banner: the position stays Top, as set by the first.
  AdsHelper::Banner::Load(EBannerPosition::Bottom);
  EXPECT_EQ(AdsHelper::Banner::BannerPositionEnum(), EBannerPosition::Top);
  AdsHelper::Banner::Show();
  EXPECT_TRUE(AdsHelper::Banner::IsVisibled());
  EXPECT_TRUE(AdManager::IsVisibleBanner());
}

TEST_F(AdsHelperTest, AChanceGatedInterstitialShowsAtNinetyNineAndNeverAtZero) {
  AdManager::InitWith(std::make_unique<Velmorant::testing::HeldAdapter>(), nullptr);
  struct Case {
    const char* prob;
    bool requested;
  };
  // The outcomes leave no room for luck: 99 and 150 must request an ad on a single try, while 0
  // and the non-numeric x must not.
  for (const Case& c : {Case{"99", true}, Case{"0", false}, Case{"x", false}, Case{"150", true}}) {
    // The other rows are the same in each round, so IS_PROB alone decides the outcome.
    Velmorant::testing::SetRemoteConfig({{"IS_ON", "1"},
                                         {"IS_START_LV", "1"},
                                         {"IS_INTERVAL", "0"},
                                         {"IS_N_SECSHOW", "0;0"},
                                         {"IS_PROB", c.prob}});
    ports.ClearCalls();
    int done = 0;
    AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement::play_is, "IS_PROB", [&] { ++done; });
    // A refused request calls back at once, so the game is not left waiting. A requested one stays
    // at 0 here and is completed by the thirty-second limit during the 31 s below.
    EXPECT_EQ(done, c.requested ? 0 : 1) << c.prob;
    EXPECT_EQ(Count("liveops", R"("action"="Prompt")"), c.requested ? 1 : 0) << c.prob;
    Seconds(31);
    EXPECT_EQ(done, 1) << c.prob;
  }
}

TEST_F(AdsHelperTest, OfflineMediationEndsEveryRequestOnceWithoutAnAd) {
  auto offline = std::make_shared<sdk::OfflineAdMediation>(
      runtime.MainThread(), runtime.GetFiles().PersistentDataPath() / "ads.log");
  // Must come before Init, so that the manager is set up over the offline mediation and not over
  // the scripted one.
  Velmorant::Core::AppPorts::Install(offline);
  AdManager::Init(nullptr);
  Seconds(1);
  std::vector<bool> waited;
  std::vector<bool> immediate;
  int interstitials = 0;
  // With false as the third argument a missing ad ends the request as LOAD_FAIL. The later call
  // passes true and ends as TIME_OUT, once the 6 s below exceed its wait of 5.
  AdManager::ShowRewardedVideo(
      [&](Velmorant::Ads::Code c) { immediate.push_back(c == Velmorant::Ads::Code::LOAD_FAIL); }, "money_box",
      false, 5);
  Frame();
  std::vector<Velmorant::Ads::Code> codes;
  AdManager::ShowRewardedVideo([&](Velmorant::Ads::Code c) { codes.push_back(c); }, "bonus", true, 5);
  Seconds(6);
  EXPECT_EQ(codes, std::vector<Velmorant::Ads::Code>{Velmorant::Ads::Code::TIME_OUT});
  AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, [&](bool r) { waited.push_back(r); });
  AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [&] { ++interstitials; });
  Seconds(40);
  // One element in each list means one callback per request, so these checks cover both the result
  // and the absence of repeats.
  EXPECT_EQ(immediate, std::vector<bool>{true});
  EXPECT_EQ(waited, std::vector<bool>{false});
  EXPECT_EQ(interstitials, 1);
  std::ifstream in(runtime.GetFiles().PersistentDataPath() / "ads.log");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("LoadInterstitial"), std::string::npos);
  EXPECT_NE(text.find("LoadRewardedAd"), std::string::npos);
  // The log must name the load calls but never contain the mediation key, since it is written to
  // disk as plain text.
  EXPECT_EQ(text.find(Velmorant::testing::kMediationKey), std::string::npos);
}

}  // namespace
