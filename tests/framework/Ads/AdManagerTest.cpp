/*
 * Pins down when an interstitial may be shown, when callers hear back and what initialisation does
 * once. The pacing table gives each row its own runtime, moves the wall clock by hand and compares
 * both the verdict and the funnel steps sent on the way. The fixture tests instead advance frame
 * by frame, because the frame in which a callback runs is part of the contract. Within a row the
 * checks share one user record, one set of preferences and one show window, so their order
 * matters.
 */
#include "framework/Ads/AdManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/User.h"
#include "tests/framework/Ads/AdsFixture.h"

namespace {

using Velmorant::Ads::AdManager;
using Velmorant::Ads::Code;
using Velmorant::Core::User;
using Velmorant::testing::Lines;

class AdManagerTest : public Velmorant::testing::AdsTest {};

// One pacing check: the wall clock `at` seconds after the user record's first use.
struct Check {
  double at;
  bool allowed;
  // Tells how far the check got, not whether it passed: a refusal by the show count still sends
  // the whole list, as at second 13 of the "60;2" row.
  Lines funnel;
};

// An empty config means that no configuration rows exist at all, not that the base values apply.
// With freshInstall false the first-interstitial flag is cleared before the first check.
struct PacingRow {
  const char* name;
  std::map<std::string, std::string> config;
  bool freshInstall;
  std::vector<Check> checks;
};

const Lines kAll = {"ADFN_ISC_2_ON", "ADFN_ISC_3_LV", "ADFN_ISC_4_INTER", "ADFN_ISC_5_N_N"};
// One step short of kAll: the check ended at the cool-down and never reached the show count.
const Lines kToCooldown = {"ADFN_ISC_2_ON", "ADFN_ISC_3_LV", "ADFN_ISC_4_INTER"};

TEST(AdManagerPacingTest, ChecksFollowTheRemoteConfiguration) {
  const std::map<std::string, std::string> base = {
      {"IS_ON", "1"}, {"IS_START_LV", "1"}, {"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "0;0"}};
  // Lays the changes over a copy of base, so a row spells out only what differs from a
  // configuration that lets shows through.
  auto with = [&](std::map<std::string, std::string> changes) {
    std::map<std::string, std::string> config = base;
    for (auto& [key, value] : changes) config[key] = value;
    return config;
  };
  // Worked example for "60;2": the window opens at 10, and 10, 11 and 12 pass, which is count + 1
  // = 3 shows. 13 and 14 are refused. 70 is exactly 60 s after the opening and still refused, so
  // the window ends only past its length, and 71 opens a new one. With "60" alone the count adds
  // nothing and 11 is already refused.
  const std::vector<PacingRow> rows = {
      {"fresh install skips the cool-down once",
       with({{"IS_INTERVAL", "30"}}),
       true,
       {{0, true, kAll}, {1, false, kToCooldown}}},
      {"interval 3 keeps the 5 s floor",
       with({{"IS_INTERVAL", "3"}}),
       false,
       {{4, false, kToCooldown}, {5, true, kAll}}},
      {"60;2 admits count + 1 per window, refused checks count",
       with({{"IS_N_SECSHOW", "60;2"}}),
       false,
       {{10, true, kAll},
        {11, true, kAll},
        {12, true, kAll},
        {13, false, kAll},
        {14, false, kAll},
        {70, false, kAll},
        {71, true, kAll}}},
      {"IS_ON 0", with({{"IS_ON", "0"}}), true, {{10, false, {"ADFN_ISC_2_ON"}}}},
      {"IS_START_LV 2 at stage 1",
       with({{"IS_START_LV", "2"}}),
       true,
       {{10, false, {"ADFN_ISC_2_ON", "ADFN_ISC_3_LV"}}}},
      {"no rows: switched off", {}, true, {{10, false, {"ADFN_ISC_2_ON"}}}},
      {"a window without a count admits only its opening show",
       with({{"IS_N_SECSHOW", "60"}}),
       false,
       {{10, true, kAll}, {11, false, kAll}}},
      {"the wall clock set back an hour", base, false, {{10, true, kAll}, {10 - 3600, false, kToCooldown}}},
  };
  for (const PacingRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared before the runtime, whose options hold a lambda that refers to it; the clock must
    // outlive that runtime.
    Velmorant::testing::SettableWallClock clock;
    Velmorant::testing::AnalyticsContent content;
    engine::RuntimeOptions options = content.Options();
    options.wallClock = [&clock] { return clock.reading; };
    engine::Runtime runtime(options);
    Velmorant::testing::ScriptedAppPorts ports(runtime);
    Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::AdsBuild());
    Velmorant::testing::SetRemoteConfig(row.config);
    if (!row.freshInstall) AdManager::SetToNotFirstInterstitial();
    // Read while the clock still stands at its starting value, the moment from which `at` is
    // counted. It also serves as the reference for the last expectation of the row.
    const engine::DateTime start = User::LastAdTime();
    for (const Check& check : row.checks) {
      // The cast drops fractions, so `at` works in whole seconds. A negative value such as 10 -
      // 3600 puts the clock before the start.
      clock.reading.utcMicroseconds =
          (engine::RuntimeOptions::kVirtualEpochUtcSeconds + static_cast<int64_t>(check.at)) * 1'000'000;
      // Leaves only this check's funnel steps in the recorder.
      ports.ClearCalls();
      EXPECT_EQ(AdManager::CheckInterstitial(User::Stage()), check.allowed) << "at " << check.at;
      EXPECT_EQ(Velmorant::testing::FunnelOf(ports.Calls()), check.funnel) << "at " << check.at;
    }
    // The contains test must stay first: the row without configuration would make at() throw.
    // IS_START_LV is then present, since the other rows are built on base.
    const bool passesGates =
        row.config.contains("IS_ON") && row.config.at("IS_ON") == "1" && row.config.at("IS_START_LV") == "1";
    // The fresh-install privilege is used up only by a check that gets past IS_ON and the start
    // level. Rows stopped earlier keep the flag, and their preference still reads 0.
    EXPECT_EQ(AdManager::IsFirstInterstitial(), row.freshInstall && !passesGates);
    EXPECT_EQ(runtime.Preferences().GetInt(AdManager::kFirstInterstitialKey),
              passesGates || !row.freshInstall ? 1 : 0);
    EXPECT_EQ(start, User::LastAdTime()) << "checks never move the last ad time";
  }
}

TEST_F(AdManagerTest, ARefusedPacedRequestCompletesInTheCallAnAllowedOneOnALaterFrame) {
  AdManager::Init(nullptr);
  Frame();
  ports.mediation->SetInterstitialReady(Velmorant::testing::kInterstitialUnit, true);
  int done = 0;
  AdManager::ShowInterstitialByCondition([&] { ++done; }, "");
  EXPECT_EQ(done, 0) << "allowed: waits for the ad";
  EXPECT_EQ(Calls({"mediation"}).back(), R"(mediation.ShowInterstitial("unit-is", "levelend"))");
  // The first frame after the notice must not run the callback; the second one does.
  ports.mediation->Fire(&sdk::IAdMediationListener::OnInterstitialHidden,
                        Velmorant::testing::kInterstitialUnit);
  Frame();
  EXPECT_EQ(done, 0) << "never inside the notice's frame";
  Frame();
  EXPECT_EQ(done, 1);

  // Right after the close the cool-down refuses, within the call.
  AdManager::ShowInterstitialByCondition([&] { ++done; }, "play_is");
  // IS_INTERVAL is 0 here, yet the request is refused: the 5 s floor from the pacing table still
  // holds.
  EXPECT_EQ(done, 2);
  // Twelve more frames show that the refused request is not answered a second time.
  Seconds(3);
  EXPECT_EQ(done, 2);
}

TEST_F(AdManagerTest, BeforeInitRequestsEndAtOnce) {
  std::vector<Code> codes;
  AdManager::ShowRewardedVideo([&](Code code) { codes.push_back(code); }, "money_box", true, 5);
  EXPECT_EQ(codes, std::vector<Code>{Code::FAIL});
  EXPECT_EQ(log.Messages(engine::LogLevel::Info).back(),
            "[Velmorant.Admanager.ShowRewardedVideo] STOP | placement: money_box, error singleton");
  int done = 0;
  // Drops what the rewarded request recorded, so the funnel below belongs to the interstitial
  // alone. Its single step shows that no pacing check was made.
  ports.ClearCalls();
  AdManager::ShowInterstitialByCondition([&] { ++done; }, "play_is");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Funnel(), Lines{"ADFN_ISC_S"});
}

TEST_F(AdManagerTest, ResultsReachTheirCallersOnALaterFrameRewardedFirstOnePerKindPerFrame) {
  auto held = std::make_unique<Velmorant::testing::HeldAdapter>();
  // Taken before the move, which hands the pointer to the manager. The object itself stays where
  // it is, so the reference remains usable.
  Velmorant::testing::HeldAdapter& adapter = *held;
  AdManager::InitWith(std::move(held), nullptr);
  Lines seen;
  AdManager::ShowInterstitial([&](bool r) { seen.push_back(std::string("is1 ") + (r ? "true" : "false")); },
                              "a", true);
  AdManager::ShowInterstitial([&](bool r) { seen.push_back(std::string("is2 ") + (r ? "true" : "false")); },
                              "b", true);
  AdManager::ShowRewardedVideo([&](Code c) { seen.push_back("rv " + std::string(ToString(c))); }, "c", true,
                               5);
  AdManager::ShowRewardedVideo([&](Code c) { seen.push_back("rv2 " + std::string(ToString(c))); }, "d", true,
                               5);
  // Both interstitial requests reach the adapter, but of the rewarded ones only the first does;
  // the second gets its FAIL from the manager.
  ASSERT_EQ(adapter.interstitials.size(), 2u);
  ASSERT_EQ(adapter.rewarded.size(), 1u) << "a pending rewarded request is not replaced";

  adapter.interstitials[0](true);
  adapter.interstitials[1](false);
  adapter.interstitials[1](true);  // a second answer is dropped
  adapter.rewarded[0](Code::REWARED);
  EXPECT_EQ(seen, Lines{});
  Frame();
  // rv2 was refused when it was requested, so its FAIL was queued ahead of rv's answer and takes
  // the first rewarded slot. is1 fills this frame's interstitial slot.
  EXPECT_EQ(seen, (Lines{"rv2 FAIL", "is1 true"}));
  Frame();
  EXPECT_EQ(seen, (Lines{"rv2 FAIL", "is1 true", "rv REWARED", "is2 false"}));
  // An extra frame proves that the dropped second answer of is2 was not merely late.
  Frame();
  EXPECT_EQ(seen.size(), 4u);
}

TEST(AdManagerInitTest, InitCreatesOneManagerAndTellsTheBiddingSdkTheStorePage) {
  Velmorant::testing::AnalyticsContent content;
  // The identifier has to be in the options before the runtime is built, because Init fills it
  // into the {id} of the build setting's store page form.
  engine::Runtime fresh([&] {
    engine::RuntimeOptions options = content.Options();
    options.application.Identifier = "com.example.store";
    return options;
  }());
  Velmorant::testing::ScriptedAppPorts freshPorts(fresh);
  Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::AdsBuild());
  int done = 0;
  AdManager::Init([&] { ++done; });
  AdManager::Init([&] { ++done; });
  // The repeated Init still runs its callback, within the call, but the counts of 1 below show
  // that the SDKs are not set up again.
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(AdManager::Enable());
  ASSERT_NE(AdManager::singleton(), nullptr);
  const Lines calls = freshPorts.Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(),
                       R"(bidding.SetAppStoreUrl("https://store.example/details?id=com.example.store"))"),
            1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "mediation.Initialize()"), 1);
}

}  // namespace
