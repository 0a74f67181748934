/*
 * Checks when a return from the background offers an app open ad. Configuration rows are parsed
 * first, Paused::Init then takes the switch and interval from them, and simulated pauses of chosen
 * length lead to a count of recorded Show calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Ads/AppOpenAdManager.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Paused = Velmorant::LaunchOps::Ads::AdsHelper::Paused;

class PausedAdTest : public Velmorant::testing::BootTest {
 protected:
  void Rows(const std::string& json) {
    Velmorant::Statics::DataBase::Parse<Velmorant::Statics::RemoteConfig>(json);
  }
  // The clock moves while paused, and the closing frame lets the resume be handled before a test
  // counts shows.
  void Pause(double seconds) {
    runtime.SendPause(true);
    AdvanceClock(seconds);
    runtime.SendPause(false);
    Frame();
  }
  size_t Shows() const {
    size_t count = 0;
    // A match at position 0 means the line starts with Show(, so other calls are not counted.
    for (const std::string& line : ports.appOpen->Calls()) count += line.rfind("Show(", 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(PausedAdTest, ResumeAdsNeedTheSwitchRowAtOne) {
  Rows(R"([{"key":""},{"id":5,"key":"PD_ON","value":"0"},{"id":6,"key":"PD_INTERVAL","value":"30.0"}])");
  Paused::Init();
  EXPECT_TRUE(Paused::IsInited());
  EXPECT_FALSE(Paused::IsEnabled());
  // With the switch at 0 the row's 30.0 is not taken over.
  EXPECT_FLOAT_EQ(Paused::Interval(), 5.0f);
}

TEST_F(PausedAdTest, AResumeAfterTheIntervalWithNoLockOffersTheAppOpenAd) {
  Rows(R"([{"key":""},{"id":5,"key":"PD_ON","value":"1"},{"id":6,"key":"PD_INTERVAL","value":"30.0"}])");
  Paused::Init();
  // A repeated Init must not create a second controller object.
  Paused::Init();
  ASSERT_TRUE(Paused::IsEnabled());
  EXPECT_FLOAT_EQ(Paused::Interval(), 30.0f);
  int controllers = 0;
  for (engine::GameObject* object : runtime.AllObjects()) controllers += object->Name() == "PausedAd" ? 1 : 0;
  EXPECT_EQ(controllers, 1);

  Velmorant::Ads::AppOpenAdManager::Instance().LoadAd();
  // Without a loaded ad, the zero counts below would prove nothing.
  ASSERT_TRUE(ports.appOpen->CompleteLoad({4, ""}));
  Frame();
  Pause(29.0);
  EXPECT_EQ(Shows(), 0u);
  Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, true);
  Pause(31.0);
  EXPECT_EQ(Shows(), 0u) << "a rewarded ad in progress holds the resume ad back";
  Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, false);
  // Same length as the locked pause, so only the lock made the difference.
  Pause(31.0);
  EXPECT_EQ(Shows(), 1u);
}

}  // namespace
