/*
 * Checks how one ad event fans out to the app, progression, attribution and liveops ports. Some
 * tests run a whole ad through AdsHelper and the scripted mediation, others call the event objects
 * of AnalyticsSender directly. The ports record into one list, and most tests compare it line by
 * line, so wording, number of calls and order between ports all count. Show events also advance
 * counters and first-time flags, which later events in the same test then see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Ads/AdManager.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/GameStatsHelper.h"
#include "tests/framework/Ads/AdsFixture.h"

namespace {

using sdk::IAdMediationListener;
using Velmorant::Ads::AdManager;
using Velmorant::Core::User;
using Velmorant::LaunchOps::AnalyticsSender;
using Velmorant::LaunchOps::EErrorFromType;
using Velmorant::LaunchOps::ErrorInfo;
using Velmorant::LaunchOps::GameStatsHelper;
using Velmorant::LaunchOps::RevenuePaidInfo;
using Velmorant::testing::kRewardedUnit;
using Velmorant::testing::Lines;

class AdEventsTest : public Velmorant::testing::AdsTest {
 protected:
  // The settings are written before Init so that it finds these two rows, and the calls are
  // cleared after it so that tests start with an empty record.
  AdEventsTest() {
    // tok_all_3 goes out with the third show of either kind, tok_rv_1 with the first rewarded
    // show.
    Write("AttributionEventSettings", R"({"_specificValueEventInfos": [
      {"ValueStyleEnum": 20, "ActionStyleEnum": 3, "Value": 3, "EventToken": "tok_all_3"},
      {"ValueStyleEnum": 22, "ActionStyleEnum": 3, "Value": 1, "EventToken": "tok_rv_1"}]})");
    AnalyticsSender::Init();
    ports.ClearCalls();
  }

  // Keeps the shared order across the four ports and leaves out other ports, such as the
  // mediation's own calls.
  Lines Reports() const { return Calls({"app", "progression", "attribution", "liveops"}); }
};

TEST_F(AdEventsTest, OneRewardedRoadReportsInOrderAcrossTheFourPorts) {
  AdManager::Init(nullptr);
  ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
  // The scripted reading comes back as the 42 at the end of both progression Show lines, which
  // ties the stopped timer to the event.
  ports.progression->SetTimerReading("money_box", 42);
  // Drops what the set-up recorded, so that the list below begins with the show.
  ports.ClearCalls();
  std::vector<bool> results;
  Velmorant::LaunchOps::Ads::AdsHelper::RewardedVideo::Show(
      Velmorant::LaunchOps::Ads::ERewardedPlacement::money_box, [&](bool r) { results.push_back(r); });
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdDisplayed, kRewardedUnit);
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdRewardReceived, kRewardedUnit,
                        sdk::AdReward{1, "coin"});
  ports.mediation->Fire(&IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
  // One second covers the 0.5 s between the close and the reward.
  Seconds(1);
  EXPECT_EQ(results, std::vector<bool>{true});
  // Two shows are reported for one ad, and the counters follow: is_first is 1 in the first line
  // only, and tok_rv_1 goes out once because the second show makes the rewarded count 2. The
  // overall count also stops at 2, so tok_all_3 does not appear.
  EXPECT_EQ(
      Reports(),
      (Lines{
          // the facade's show, then the adapter's: every call counts
          R"(app.LogEvent("ad_rewarded", ["action"="show", "placement"="money_box", "is_first"=1]))",
          R"(progression.StartTimer("money_box"))",
          R"(progression.StopTimer("money_box"))",
          R"(progression.AddAdEvent(Show, RewardedVideo, "mediation", "money_box", none, 42))",
          R"(attribution.TrackEvent("tok_rv_1"))",
          R"(liveops.SendCustomEvent("ad_rv", ["action"="Show", "placement"="money_box"]))",
          R"(app.LogEvent("ad_rewarded", ["action"="show", "placement"="money_box", "is_first"=0]))",
          R"(progression.StartTimer("money_box"))",
          R"(progression.StopTimer("money_box"))",
          R"(progression.AddAdEvent(Show, RewardedVideo, "mediation", "money_box", none, 42))",
          R"(liveops.SendCustomEvent("ad_rv", ["action"="Show", "placement"="money_box"]))",
          // the reward, 0.5 s after the close
          R"(app.LogEvent("ad_rewarded", ["action"="complete", "placement"="money_box", "is_first"=0]))",
          R"(progression.AddAdEvent(RewardReceived, RewardedVideo, "mediation", "money_box", none))",
          R"(liveops.TrackAdView(Rewarded, "money_box"))",
          R"(liveops.SendCustomEvent("ad_rv", ["action"="Complete", "placement"="money_box"]))",
          // and the facade's completion
          R"(app.LogEvent("ad_rewarded", ["action"="complete", "placement"="money_box", "is_first"=0]))",
          R"(progression.AddAdEvent(RewardReceived, RewardedVideo, "mediation", "money_box", none))",
          R"(liveops.TrackAdView(Rewarded, "money_box"))",
          R"(liveops.SendCustomEvent("ad_rv", ["action"="Complete", "placement"="money_box"]))",
      }));
}

TEST_F(AdEventsTest, FirstFlagsMilestonesAndCountersFollowTheShows) {
  auto& interstitial = AnalyticsSender::AdsInterstitialEvent();
  auto& rewarded = AnalyticsSender::AdsRewardedVideoEvent();
  interstitial.Show("levelend");
  interstitial.Show("levelend");
  rewarded.Show("money_box");
  const Lines app = Calls({"app"});
  ASSERT_EQ(app.size(), 3u);
  // For the app port an interstitial's Show is reported with the action complete, while a rewarded
  // ad's Show is reported as show. Each kind has its own first-time flag, so the rewarded line
  // reads 1 again after two interstitials.
  EXPECT_EQ(
      app[0],
      R"(app.LogEvent("ad_interstitial", ["action"="complete", "placement"="levelend", "is_first"=1]))");
  EXPECT_EQ(
      app[1],
      R"(app.LogEvent("ad_interstitial", ["action"="complete", "placement"="levelend", "is_first"=0]))");
  EXPECT_EQ(app[2],
            R"(app.LogEvent("ad_rewarded", ["action"="show", "placement"="money_box", "is_first"=1]))");
  // The fallback of 1 makes the check meaningful: a 0 can only come from a stored value, so both
  // flags were really written. The third key still reads 1, as no show of its kind took place.
  EXPECT_EQ(runtime.Preferences().GetInt("av2_ieh_if", 1), 0);
  EXPECT_EQ(runtime.Preferences().GetInt("av2_reh_if", 1), 0);
  EXPECT_EQ(runtime.Preferences().GetInt("av2_beh_if", 1), 1);
  // The third show completes both rows at once, being the third overall and the first rewarded
  // one. The overall token must go out before the rewarded one.
  EXPECT_EQ(Calls({"attribution"}),
            (Lines{R"(attribution.TrackEvent("tok_all_3"))", R"(attribution.TrackEvent("tok_rv_1"))"}));
  // Two interstitials and one rewarded ad give 3 in total, split into 2 and 1.
  EXPECT_EQ(User::AdImpressionCount(), 3);
  EXPECT_EQ(User::IsImpressionCount(), 2);
  EXPECT_EQ(User::RvImpressionCount(), 1);
  EXPECT_FALSE(User::IsDirty()) << "the counters are saved with the user record";
}

TEST_F(AdEventsTest, RevenueReachesEachPortOfItsKind) {
  // The distinct texts show where each argument ends up. BANNER becomes ad_format for the app port
  // but network_placement for liveops, and bottom is the placement for attribution and liveops.
  const RevenuePaidInfo info("net", "unit-bn", "bottom", "BANNER", 0.25);
  AnalyticsSender::AdsBannerEvent().RevenuePaid("unit-bn", info);
  // The amount is a number for the app and attribution ports but quoted text for liveops. The list
  // is exact, so a progression call for revenue would fail the test.
  EXPECT_EQ(
      Reports(),
      (Lines{
          R"(app.LogEvent("ad_impression", ["ad_platform"="mediation", "ad_source"="net", "ad_unit_name"="unit-bn", )"
          R"("ad_format"="BANNER", "currency"="USD", "value"=0.25, "revenue"=0.25]))",
          R"(attribution.TrackAdRevenue({source="mediation", revenue=0.25, currency="USD", network="net", )"
          R"(unit="unit-bn", placement="bottom"}))",
          R"(liveops.SendCustomEvent("ad_bn", ["action"="RevenuePaid", "unit_id"="unit-bn", )"
          R"("placement"="bottom", "network_name"="net", "network_placement"="BANNER", "revenue"="0.25"]))"}));
}

TEST_F(AdEventsTest, MediationErrorCodesMapToNoAdReasons) {
  struct Case {
    EErrorFromType from;
    int32_t code;
    sdk::NoAdReason reason;
  };
  using R = sdk::NoAdReason;
  const EErrorFromType m = EErrorFromType::MediationSdk;
  // The final row repeats 509 with another source and expects Unknown instead of NoFill: a code
  // only has meaning together with the SDK it came from.
  for (const Case& c :
       {Case{m, 508, R::InternalError}, Case{m, 509, R::NoFill}, Case{m, 510, R::InternalError},
        Case{m, 520, R::Offline}, Case{m, 524, R::UnableToPrecache}, Case{m, 526, R::UnableToPrecache},
        Case{m, 1022, R::InvalidRequest}, Case{m, 1023, R::InvalidRequest}, Case{m, 1036, R::InvalidRequest},
        Case{m, 1037, R::InvalidRequest}, Case{m, 0, R::Unknown},
        Case{EErrorFromType::Unknown, 509, R::Unknown}}) {
    EXPECT_EQ(GameStatsHelper::GetAdError(ErrorInfo(c.from, c.code, "")), c.reason) << c.code;
  }
  // Carries the mapping through to the ports: progression receives 509 as NoFill, while app and
  // liveops receive the raw code as text.
  AnalyticsSender::AdsInterstitialEvent().FailedToLoad("levelend", m, 509, "");
  EXPECT_EQ(Reports(),
            (Lines{R"(progression.AddAdEvent(FailedShow, Interstitial, "mediation", "levelend", NoFill))",
                   R"(app.LogEvent("ad_interstitial", ["action"="fail_load", "placement"="levelend", )"
                   R"("fail_platform"="MediationSdk", "fail_code"="509"]))",
                   R"(liveops.SendCustomEvent("ad_is", ["action"="FailedToLoad", "placement"="levelend", )"
                   R"("error_type"="MediationSdk", "error_code"="509", "error_str"=""]))"}));
}

TEST_F(AdEventsTest, TheShortFailedToStartFormReachesEveryHandlerWithAnEmptyText) {
  // This overload takes no error text, yet liveops still gets an error_str field, so the shape of
  // its event does not change. The 520 reaches progression as Offline, in line with the mapping
  // above. Here the app port comes before progression, the reverse of the interstitial's load
  // failure, so the expected order cannot be copied from one kind to the other.
  AnalyticsSender::AdsRewardedVideoEvent().FailedToStart("money_box", EErrorFromType::MediationSdk, 520);
  EXPECT_EQ(Reports(),
            (Lines{R"(app.LogEvent("ad_rewarded", ["action"="fail_start", "placement"="money_box", )"
                   R"("fail_platform"="MediationSdk", "fail_code"="520"]))",
                   R"(progression.AddAdEvent(FailedShow, RewardedVideo, "mediation", "money_box", Offline))",
                   R"(liveops.SendCustomEvent("ad_rv", ["action"="FailedToStart", "placement"="money_box", )"
                   R"("error_type"="MediationSdk", "error_code"="520", "error_str"=""]))"}));
}

TEST_F(AdEventsTest, AClickGoesToEachPortWithTheUnitId) {
  // The single argument is a unit id, which app and progression receive in the place of a
  // placement and liveops under unit_id. No show came before, so is_first is still 1.
  AnalyticsSender::AdsInterstitialEvent().Click("unit-is");
  EXPECT_EQ(
      Reports(),
      (Lines{R"(progression.AddAdEvent(Clicked, Interstitial, "mediation", "unit-is", none))",
             R"(app.LogEvent("ad_interstitial", ["action"="click", "placement"="unit-is", "is_first"=1]))",
             R"(liveops.SendCustomEvent("ad_is", ["action"="Click", "unit_id"="unit-is"]))"}));
}

}  // namespace
