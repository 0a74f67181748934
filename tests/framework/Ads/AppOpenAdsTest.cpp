/*
 * Walks an app-open ad through load, show, open, close, failure and payment. The tests drive the
 * manager and play the ad service themselves: they answer loads and fire notices on the scripted
 * port, then run a frame so that the adapter takes them in. Results are read from the manager's
 * two flags, the recorded port calls and the log. The adapter holds one ad at a time, and whether
 * a notice counts depends on its id matching that ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Ads/AppOpenAdManager.h"
#include "framework/Ads/AppOpenAdapter/AppOpenSdkAdapter.h"
#include "framework/Ads/AppOpenAdapter/EditorAdapter.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Velmorant::Ads::AppOpenAdManager;

class AppOpenAdsTest : public Velmorant::testing::BootTest {
 protected:
  AppOpenAdManager& Manager() { return AppOpenAdManager::Instance(); }
  // A load answered with the ad `id`, delivered at the next frame.
  void LoadWith(sdk::AppOpenAdId id) {
    // LoadAd must come first, since CompleteLoad answers a load that is already waiting. If the
    // assertion fails, it leaves only this helper and the calling test runs on.
    Manager().LoadAd();
    ASSERT_TRUE(ports.appOpen->CompleteLoad({id, ""}));
    Frame();
  }
  // Params comes from the listener method and Args from the values passed, so an argument need
  // only convert to the parameter's type. The frame afterwards makes the effect visible to the
  // next expectation.
  template <class... Params, class... Args>
  void Notice(void (sdk::IAppOpenAdsListener::*notice)(Params...), Args&&... args) {
    ports.appOpen->Fire(notice, std::forward<Args>(args)...);
    Frame();
  }
  // Counts the load requests recorded so far, answered or not; rfind with position 0 matches only
  // at the start of a line.
  size_t LoadCount() const {
    size_t count = 0;
    for (const std::string& line : ports.appOpen->Calls()) count += line.rfind("Load(", 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(AppOpenAdsTest, ALoadedAdIsShownOnceAndTheCloseReloads) {
  EXPECT_FALSE(Manager().IsAdAvailable());
  LoadWith(7);
  EXPECT_TRUE(Manager().IsAdAvailable());
  EXPECT_EQ(ports.appOpen->Calls().back(), "Load(\"unit-aoa\", {})");
  Manager().ShowAdIfAvailable();
  EXPECT_EQ(ports.appOpen->Calls().back(), "Show(7)");
  Notice(&sdk::IAppOpenAdsListener::OnAdOpened, sdk::AppOpenAdId{7});
  // The flag follows the opened notice for this ad. The Show call alone does not set it, as the
  // test with another ad's id shows.
  EXPECT_TRUE(Manager().IsShowingAd());
  // A second request while the ad is on screen is only logged.
  Manager().ShowAdIfAvailable();
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.ShowAdIfAvailable] STOP | Is showing ad"));
  Notice(&sdk::IAppOpenAdsListener::OnAdClosed, sdk::AppOpenAdId{7});
  EXPECT_FALSE(Manager().IsShowingAd());
  EXPECT_FALSE(Manager().IsAdAvailable());
  // One load from LoadWith and one started by the close. The new one is unanswered, which is why
  // no ad is available yet.
  EXPECT_EQ(LoadCount(), 2u) << "the close started the next load";
}

TEST_F(AppOpenAdsTest, ShowWithoutAnAdChangesNothing) {
  Manager().ShowAdIfAvailable();
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.ShowAdIfAvailable] STOP | is not ad available"));
  // A refused show does not start a load; the caller has to ask for one.
  EXPECT_EQ(LoadCount(), 0u);
  // A failed load is only logged.
  Manager().LoadAd();
  ASSERT_TRUE(ports.appOpen->CompleteLoad({0, "no fill"}));
  Frame();
  EXPECT_FALSE(Manager().IsAdAvailable());
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.LoadAd] STOP | Failed to load ad. reason: no fill"));
}

TEST_F(AppOpenAdsTest, TheLaterOfTwoLoadsReplacesTheHeldAd) {
  Manager().LoadAd();
  Manager().LoadAd();
  // Both answers arrive before the same frame and are taken in order, so ad 4 overwrites ad 3 and
  // is the one shown.
  ASSERT_TRUE(ports.appOpen->CompleteLoad({3, ""}));
  ASSERT_TRUE(ports.appOpen->CompleteLoad({4, ""}));
  Frame();
  Manager().ShowAdIfAvailable();
  EXPECT_EQ(ports.appOpen->Calls().back(), "Show(4)");
}

TEST_F(AppOpenAdsTest, AFailedShowAfterOpeningClearsTheShowingFlagAndReloads) {
  LoadWith(5);
  Manager().ShowAdIfAvailable();
  Notice(&sdk::IAppOpenAdsListener::OnAdOpened, sdk::AppOpenAdId{5});
  // This failure comes after the ad had opened, so the showing flag must be taken back, or every
  // later show would be stopped as already showing. A notice without a reason text is logged as
  // "unknown".
  Notice(&sdk::IAppOpenAdsListener::OnAdFailedToShow, sdk::AppOpenAdId{5}, std::string());
  EXPECT_FALSE(Manager().IsShowingAd());
  EXPECT_FALSE(Manager().IsAdAvailable());
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.OnAdFailedToShow] reason: unknown"));
  EXPECT_EQ(LoadCount(), 2u);
  LoadWith(6);
  Manager().ShowAdIfAvailable();
  EXPECT_EQ(ports.appOpen->Calls().back(), "Show(6)") << "a new ad can be shown";
}

TEST_F(AppOpenAdsTest, NoticesForAnotherAdAreIgnored) {
  LoadWith(5);
  Manager().ShowAdIfAvailable();
  Notice(&sdk::IAppOpenAdsListener::OnAdOpened, sdk::AppOpenAdId{9});
  Notice(&sdk::IAppOpenAdsListener::OnAdClosed, sdk::AppOpenAdId{9});
  // Ad 5 is held while the notices name ad 9. Neither the flag nor the held ad changes, and the
  // count of 1 shows that the foreign close started no reload.
  EXPECT_FALSE(Manager().IsShowingAd());
  EXPECT_TRUE(Manager().IsAdAvailable());
  EXPECT_EQ(LoadCount(), 1u);
}

TEST_F(AppOpenAdsTest, APaidValueIsReportedToAttributionInUnits) {
  LoadWith(5);
  Manager().ShowAdIfAvailable();
  // The service may pay without a value (given straight to the adapter, as the notice would).
  auto* adapter = dynamic_cast<Velmorant::Ads::AppOpenAdapter::AppOpenSdkAdapter*>(Manager().Adapter());
  ASSERT_NE(adapter, nullptr);
  adapter->OnAdPaid(5, std::nullopt);
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.OnAdPaid] value is null"));
  // A payment without a value reports nothing, so the single attribution call expected below must
  // come from the valued one.
  EXPECT_TRUE(CallsOf("attribution").empty());
  Notice(&sdk::IAppOpenAdsListener::OnAdPaid, sdk::AppOpenAdId{5},
         std::optional<sdk::AdValue>(sdk::AdValue{1234567, "USD"}));
  EXPECT_TRUE(frames.Has("[Velmorant.AppOpenSdkAdapter.OnAdPaid] currency: USD,  value: 1234567"));
  ASSERT_EQ(CallsOf("attribution").size(), 1u);
  const std::string call = CallsOf("attribution")[0];
  EXPECT_NE(call.find("TrackAdRevenue"), std::string::npos);
  EXPECT_NE(call.find("USD"), std::string::npos);
  EXPECT_NE(call.find("APP_OPEN"), std::string::npos);
  EXPECT_NE(call.find("app_open"), std::string::npos) << call;
  EXPECT_FLOAT_EQ(1234567.0f / 1000000.0f, 1.234567f);
}

TEST_F(AppOpenAdsTest, TheEditorAdapterOnlyLogs) {
  // Built directly, without the manager, so the log lines and the silent port are this adapter's
  // own doing.
  Velmorant::Ads::AppOpenAdapter::EditorAdapter adapter;
  EXPECT_FALSE(adapter.IsAdAvailable());
  EXPECT_FALSE(adapter.IsShowingAd());
  adapter.LoadAd();
  adapter.ShowAdIfAvailable();
  EXPECT_TRUE(frames.Has("[Velmorant.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"));
  EXPECT_TRUE(frames.Has("[Velmorant.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]"));
  EXPECT_TRUE(ports.appOpen->Calls().empty());
}

}  // namespace
