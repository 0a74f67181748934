/*
 * Checks the game's ad handling against a scripted mediation: the pacing of the interstitial loop,
 * the payout of rewarded ads, the banner at start and the analytics sent for each. The tests play
 * the ad network themselves, firing reward and hidden events and stepping frames, then read the
 * outcome from the recorded port calls and the captured log. GameAdGlueTest sets up the ad manager
 * and notes when things happen; StoreAdGlueTest adds a save record and the player's counters for
 * tests that start from a purchase or a level-up. Recorded calls pile up, so tests clear them
 * right before the action they check.
 */
#include "game/Analytis/ManagerAds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/User.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Player/Player.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/kit/Components/UpgradableItem.h"
#include "tests/framework/Ads/AdsFixture.h"
#include "tests/game/support/Currencies.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using Velmorant::LaunchOps::Ads::ERewardedPlacement;
using Velmorant::testing::kInterstitialUnit;
using Velmorant::testing::kRewardedUnit;

// A component whose method is the reward of an ad.
class AdRewardReceiver : public engine::Behaviour {
 public:
  // Bound through an engine::Ref, so a receiver destroyed before the payout can be told from a
  // live one.
  void Reward() { ++rewards; }
  int rewards = 0;
};

// The game's ad glue over the ad manager with the scripted mediation, pacing rows that let every
// interstitial through, and the event front present.
class GameAdGlueTest : public Velmorant::testing::AdsTest {
 protected:
  GameAdGlueTest() {
    runtime.GetLog().AddSink(log);
    Velmorant::Ads::AdManager::Init(nullptr);
    Frame();
    engine::GameObject::Create("Events").AddComponent<ManagerCustomEvent>();
  }
  // The sink is a member of this class and is destroyed before the base class's runtime, so it has
  // to be detached here or the runtime would be left with a dangling sink.
  ~GameAdGlueTest() override { runtime.GetLog().RemoveSink(log); }

  // `interval` is the pause between interstitials in seconds. The config is set while the object
  // is inactive so that it is present on waking, and the frame afterwards lets the component
  // start.
  ManagerAds& MakeAds(float interval) {
    auto config = std::make_shared<BonusRewardConfig>();
    config->intervalIntersitial = interval;
    auto& object = engine::GameObject::Create("Ads");
    object.SetActive(false);
    auto& ads = object.AddComponent<ManagerAds>();
    // The field is found by its name, so the check catches a renamed field that would otherwise
    // leave the config unset.
    EXPECT_TRUE(
        testing::SetEditorField(ads, "_bonusRewardConfig", std::shared_ptr<const BonusRewardConfig>(config)));
    object.SetActive(true);
    Frame();
    return ads;
  }

  // Steps `seconds`, closing every interstitial as soon as it is shown, and notes the time since
  // the last Track() of each wait start, each show and each "not ready" attempt.
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient a hair below a
    // whole number does not lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      Frame();
      now += kFrame;
      Note();
    }
  }
  void Track() {
    now = 0;
    waits.clear();
    shown.clear();
    refused.clear();
    // The recorded calls are not cleared here, so the present count becomes the baseline: after
    // three earlier shows, the fourth is the first new one. The log is cleared instead, which is
    // why its two counters restart at 0.
    _shows = CountCalls("mediation.ShowInterstitial");
    _waits = _notReady = 0;
    log.Clear();
  }
  void Note() {
    const size_t shows = CountCalls("mediation.ShowInterstitial");
    // Closing the ad at once matters, since the loop starts its next wait after the shown
    // interstitial has been hidden.
    if (shows > _shows) {
      _shows = shows;
      shown.push_back(now);
      ports.mediation->Fire(&sdk::IAdMediationListener::OnInterstitialHidden, kInterstitialUnit);
    }
    // Compares whole messages, so a line that merely contains the text does not count.
    const auto count = [&](const std::string& text) {
      const std::vector<std::string> info = log.Messages(engine::LogLevel::Info);
      return static_cast<size_t>(std::count(info.begin(), info.end(), text));
    };
    // Each message beyond those already noted adds one entry with the current time, and the
    // counter then catches up.
    for (size_t n = count("ManagerAds: Interstitial ad is not ready yet."); _notReady < n; ++_notReady)
      refused.push_back(now);
    // The text includes the interval, so waits are noted only for managers made with 60 s.
    for (size_t n = count("ManagerAds: interstitial wait of 60 s starts"); _waits < n; ++_waits)
      waits.push_back(now);
  }

  size_t CountCalls(const std::string& prefix) const {
    const auto& calls = ports.Calls();
    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test.
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(),
                                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  // The live-ops ad calls starting with `prefix` (the ads layer reports its own views as well).
  std::vector<std::string> LiveOpsAdCalls(const std::string& prefix = "liveops.TrackAd") const {
    // The order of the calls is kept, since tests look at the first and last entry.
    std::vector<std::string> out;
    for (const std::string& c : ports.Calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  engine::CaptureLogSink log;
  float now = 0;
  // Times in seconds since Track(), one list for each kind of event.
  std::vector<float> waits;
  std::vector<float> shown;
  std::vector<float> refused;

 private:
  // How many shows, waits and refusals have been noted already; Note() reports what lies beyond
  // them.
  size_t _shows = 0;
  size_t _waits = 0;
  size_t _notReady = 0;
};

TEST_F(GameAdGlueTest, TheInterstitialLoopWaitsItsIntervalBeforeEachAttempt) {
  struct Case {
    const char* name;
    bool ready;
    bool atOnce;      // the first gem hire's attempt instead of the delayed start
    size_t attempts;  // within 200 s
  };
  // In 200 s a delayed start attempts at about 60, 120 and 180 s, which makes three; an attempt at
  // once adds one at 0 s, which makes four.
  for (const Case& c :
       {Case{"ready", true, false, 3}, Case{"none ready", false, false, 3},
        Case{"first gem hire, ready", true, true, 4}, Case{"first gem hire, none ready", false, true, 4}}) {
    SCOPED_TRACE(c.name);
    ManagerAds& ads = MakeAds(60.0f);
    ports.mediation->SetInterstitialReady(kInterstitialUnit, c.ready);
    Track();
    c.atOnce ? ads.ShowInterstitial() : ads.ShowInterDelay();
    // Catches an attempt made inside the call itself, at time 0, and closes its ad before the
    // first frame runs.
    Note();
    Run(200.0f);
    const std::vector<float>& attempts = c.ready ? shown : refused;
    // Attempts are either all shown or all refused within a case, so the other list has to stay
    // empty.
    EXPECT_TRUE((c.ready ? refused : shown).empty());
    ASSERT_EQ(attempts.size(), c.attempts);
    if (c.atOnce) {
      EXPECT_LE(attempts[0], kFrame) << "no first wait";
    }
    // Every wait starts when the previous attempt has completed and lasts one interval.
    const size_t firstWaited = c.atOnce ? 1 : 0;
    // One wait more than needed is fine, because the loop is usually in the middle of its next
    // wait when the 200 s end.
    ASSERT_GE(waits.size(), attempts.size() - firstWaited);
    for (size_t i = firstWaited; i < attempts.size(); ++i) {
      const float wait = waits[i - firstWaited];
      EXPECT_NEAR(attempts[i] - wait, 60.0f, kFrame) << "attempt " << i;
      if (i > 0) {
        EXPECT_GE(wait, attempts[i - 1]) << "attempt " << i;
      }
      if (i > 0 && !c.ready) {
        // Exact comparison of floats holds here because both times are copies of `now` from the
        // same Note() call.
        EXPECT_EQ(wait, attempts[i - 1]) << "a refusal waits again at once";
      }
    }
    // The manager is a single instance and a second copy removes itself, so this one must be gone
    // before the next case makes its own.
    engine::Object::DestroyImmediate(&ads.GetGameObject());
  }
}

TEST_F(GameAdGlueTest, ThePaidRewardRunsOnceAndEachOutcomeIsReportedWithTheStoreIndex) {
  MakeAds(60.0f);
  struct Case {
    const char* name;
    bool paid;
    bool callerGone;
    int rewards;
    const char* status;
  };
  for (const Case& c :
       {Case{"paid", true, false, 1, "Completed"}, Case{"closed early", false, false, 0, "False"},
        Case{"caller gone", true, true, 0, "Completed"}}) {
    SCOPED_TRACE(c.name);
    auto& receiver = engine::GameObject::Create("Panel").AddComponent<AdRewardReceiver>();
    ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
    ports.ClearCalls();
    ManagerAds::instance()->ShowAdsReward(
        ERewardedPlacement::LevelUp_transfermap,
        engine::Action<>(engine::Ref<AdRewardReceiver>(&receiver), &AdRewardReceiver::Reward));
    // A watched ad sends the reward event before the hidden event; an ad closed early sends the
    // hidden event alone.
    if (c.paid)
      ports.mediation->Fire(&sdk::IAdMediationListener::OnRewardedAdRewardReceived, kRewardedUnit,
                            sdk::AdReward{1, "coin"});
    ports.mediation->Fire(&sdk::IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
    int rewards = 0;
    // The caller disappears after the ad has closed but before the frames that deliver the
    // outcome. The ad still counts as completed, while the reward has no one left to run on.
    if (c.callerGone) {
      engine::Object::DestroyImmediate(&receiver.GetGameObject());
    }
    Seconds(2.0f);
    // A destroyed receiver must not be read, so `rewards` keeps its 0 in that case.
    if (!c.callerGone) rewards = receiver.rewards;
    EXPECT_EQ(rewards, c.rewards);
    // The request first, then one outcome; no store scene ran in this test: store index 0.
    ASSERT_FALSE(LiveOpsAdCalls().empty());
    EXPECT_EQ(LiveOpsAdCalls().front(), R"(liveops.TrackAdView(Rewarded, "LevelUp_transfermap"))");
    // ElementsAre also fixes the number of calls, so a second outcome for the same ad would fail
    // here.
    EXPECT_THAT(LiveOpsAdCalls("liveops.TrackAdShown"),
                ElementsAre(std::string(R"(liveops.TrackAdShown("0", "LevelUp_transfermap", "Rewarded", ")") +
                            c.status + "\")"));
    if (!c.callerGone) engine::Object::DestroyImmediate(&receiver.GetGameObject());
  }
}

TEST_F(GameAdGlueTest, AMapAdReportsTheLastStoreIndexOfTheRun) {
  MakeAds(60.0f);
  {
    auto& object = engine::GameObject::Create("Save");
    auto& save = object.AddComponent<SaveSystem>();
    // The level is set before Initialize(), and it is the store index reported below.
    save.LevelGame = 1;
    save.Initialize();
    EXPECT_EQ(ManagerAds::CurrentStoreIndex(), 1);
    // Immediate destruction clears SaveSystem::Instance() before the next lines, so the index that
    // follows has to come from what was remembered.
    engine::Object::DestroyImmediate(&object);
  }
  ASSERT_EQ(SaveSystem::Instance(), nullptr);
  EXPECT_EQ(ManagerAds::CurrentStoreIndex(), 1) << "the map scene has no save system";
  ports.ClearCalls();
  // This test marks no rewarded ad as ready and passes an empty reward. The request still ends in
  // an outcome, read after six seconds as "False" with store index 1.
  ManagerAds::instance()->ShowAdsReward(ERewardedPlacement::LevelUp_transfermap, {});
  Seconds(6.0f);
  EXPECT_THAT(LiveOpsAdCalls("liveops.TrackAdShown").back(),
              R"(liveops.TrackAdShown("1", "LevelUp_transfermap", "Rewarded", "False"))");
}

TEST_F(GameAdGlueTest, StartShowsTheBannerAndSwitchesTheAppOpenOptInOnOnce) {
  // The opt-in has to start switched off, or the check after the start would prove nothing.
  ASSERT_FALSE(Velmorant::Core::User::IsOnOpenAppAds());
  ports.ClearCalls();
  MakeAds(60.0f);
  Frame();
  EXPECT_TRUE(Velmorant::Core::User::IsOnOpenAppAds());
  EXPECT_FALSE(Velmorant::Core::User::IsDirty()) << "saved at once";
  EXPECT_EQ(CountCalls("mediation.CreateBanner"), 1u);
  EXPECT_THAT(LiveOpsAdCalls(), ElementsAre(R"(liveops.TrackAdView(Banner, ""))"));

  // A second copy in a later scene removes itself; the first keeps its loop.
  ManagerAds& first = *ManagerAds::instance();
  // The flag is set by hand because this test starts the loop directly instead of through a hire.
  first.AlreadyAdsInter = true;
  first.ShowInterDelay();
  // The reference turns null when the copy destroys itself, which is what EXPECT_FALSE(copy)
  // tests.
  engine::Ref<ManagerAds> copy(&engine::GameObject::Create("Ads copy").AddComponent<ManagerAds>());
  Frame();
  EXPECT_EQ(ManagerAds::instance(), &first);
  EXPECT_FALSE(copy);
  ports.mediation->SetInterstitialReady(kInterstitialUnit, true);
  ports.ClearCalls();
  // The frame stepped for the copy already counts towards the wait, so another 60 s are enough for
  // exactly one show. Track() was not called, so the baseline of shows is still 0 and matches the
  // calls just cleared.
  Run(60.0f);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(CountCalls("liveops.TrackAdView(Banner"), 0u) << "the copy did not start";
}

TEST_F(GameAdGlueTest, TheStoreCoordinatorStartsTheLoopOnceTheFirstHireWasMade) {
  ManagerAds& ads = MakeAds(60.0f);
  auto setup = std::make_shared<SetupStartGameConfig>();
  setup->DataLevels = {{0, 1}};
  auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
  save.SetupStartGameConfig = setup;
  save.Initialize();
  auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
  Frame();
  ports.ClearCalls();
  // Saving is what makes the coordinator look at the hire, and without the preference the loop
  // stays off.
  save.SaveData();
  EXPECT_FALSE(ads.AlreadyAdsInter) << "no hire yet";
  runtime.Preferences().SetInt("BuyEmployFirst", 1);
  save.SaveData();
  // The second save must not start the loop again; the single TrackAdView call below shows that it
  // does not.
  save.SaveData();
  EXPECT_TRUE(ads.AlreadyAdsInter);
  EXPECT_THAT(LiveOpsAdCalls(), ElementsAre(R"(liveops.TrackAdView(Interstitial, "InterstitialStart"))"));
  (void)game;
}

// A store's save record and the player's counters, for the upgrade rows.
class StoreAdGlueTest : public GameAdGlueTest {
 protected:
  StoreAdGlueTest() {
    const testing::Currencies currencies;
    money = currencies.money;
    gem = currencies.gem;
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    // The config has to be attached before Initialize() sets up the record.
    save->SetupStartGameConfig = setup;
    save->Initialize();
  }

  UpgradableItem& MakeRow(int32_t id, UpgradableItem::PurchaseType purchase,
                          UpgradableItem::TypeUpgrade type) {
    auto& object = engine::GameObject::Create("Row" + std::to_string(id));
    // The row is filled in while inactive, so the id, both prices and the types are there when it
    // wakes and when Initialize() runs.
    object.SetActive(false);
    auto& row = object.AddComponent<UpgradableItem>();
    row._id = id;
    row._maxUpgradeLevel = 5;
    row._price = 100;
    row._priceDiamond = 2;
    row._purchaseType = purchase;
    row._typeUpgrade = type;
    object.SetActive(true);
    row.Initialize();
    Frame();
    return row;
  }
  // The shown rewarded ad closes, after paying out or early; the outcome arrives within a second.
  void CloseRewarded(bool paid) {
    if (paid)
      ports.mediation->Fire(&sdk::IAdMediationListener::OnRewardedAdRewardReceived, kRewardedUnit,
                            sdk::AdReward{1, "coin"});
    ports.mediation->Fire(&sdk::IAdMediationListener::OnRewardedAdHidden, kRewardedUnit);
    Seconds(1.0f);
  }
  std::vector<std::string> CustomEvents(const std::string& name) const {
    // The closing quote belongs to the prefix, so "Purchase" does not match an event whose name
    // merely begins with it.
    return LiveOpsAdCalls("liveops.SendCustomEvent(\"" + name + "\"");
  }

  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableInt* gem = nullptr;
  SaveSystem* save = nullptr;
};

TEST_F(StoreAdGlueTest, TheFirstGemHireStartsTheLoopAtOnceAndReportsTheHire) {
  ManagerAds& ads = MakeAds(60.0f);
  UpgradableItem& hire =
      MakeRow(1, UpgradableItem::PurchaseType::Staff, UpgradableItem::TypeUpgrade::HR_upgrade);
  // The gems cover both upgrades made here. The 70 money would not cover the row's price of 100,
  // and it returns as current_cash in the event.
  gem->SetValue(10);
  money->SetValue(70);
  ports.mediation->SetInterstitialReady(kInterstitialUnit, true);
  ports.ClearCalls();

  hire.TryToUpgradeItemByDiamond();
  EXPECT_TRUE(ads.AlreadyAdsInter);
  // The start of the loop is also written to the save record, not just to the running manager.
  EXPECT_TRUE(save->Data.TurnOnAdsInter);
  EXPECT_EQ(CountCalls("mediation.ShowInterstitial"), 1u) << "no first wait";
  EXPECT_THAT(LiveOpsAdCalls("liveops.TrackAdView"),
              ElementsAre(R"(liveops.TrackAdView(Interstitial, "play_is"))"));
  // The price reported is 2, the row's gem price, rather than its money price of 100, and the id
  // carries the level just reached.
  EXPECT_THAT(
      CustomEvents("Purchase"),
      ElementsAre(
          R"(liveops.SendCustomEvent("Purchase", ["purchase_type"="1", "purchase_id"="Stage_0_HireStaff_1", "purchase_currency_type"="1", "purchase_price"="2", "current_cash"="70"]))"));

  // The loop runs already: a later gem hire neither restarts it nor shows another ad at once.
  ports.mediation->Fire(&sdk::IAdMediationListener::OnInterstitialHidden, kInterstitialUnit);
  // The first ad's show is cleared away, so the count of 0 below concerns the second hire alone.
  ports.ClearCalls();
  hire.TryToUpgradeItemByDiamond();
  EXPECT_EQ(CountCalls("mediation.ShowInterstitial"), 0u);
  // The second purchase itself went through, so the missing ad is not due to a refused upgrade.
  EXPECT_EQ(hire.UpgradeLevel(), 2);
}

TEST_F(StoreAdGlueTest, AnUpgradeRowsAdPaysOnlyWhenWatchedAndReportsTheAdCurrency) {
  MakeAds(60.0f);
  UpgradableItem& speed = MakeRow(2, UpgradableItem::PurchaseType::Character_Upgrade,
                                  UpgradableItem::TypeUpgrade::Upgrade_character);
  speed._upgradeType = UpgradableItem::UpgradeType::Speed;
  struct Case {
    const char* name;
    bool paid;
    int32_t level;
  };
  // Both cases use the same row, so the order counts: closing early leaves it at level 0, and
  // watching then lifts it to 1.
  for (const Case& c : {Case{"closed early", false, 0}, Case{"watched", true, 1}}) {
    SCOPED_TRACE(c.name);
    ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
    // Clearing inside the loop makes the event count belong to one case, and leaves the calls of
    // the watched case for the check after the loop.
    ports.ClearCalls();
    speed.OnClickTryGetReward();
    CloseRewarded(c.paid);
    EXPECT_EQ(LiveOpsAdCalls("liveops.TrackAdView").front(),
              R"(liveops.TrackAdView(Rewarded, "Upgrade_character"))");
    EXPECT_EQ(speed.UpgradeLevel(), c.level);
    EXPECT_EQ(CustomEvents("Character_Upgrade").size(), c.paid ? 1u : 0u);
  }
  // An upgrade paid by an ad is reported with price 0 and currency type 2, where the gem hire
  // reports type 1.
  EXPECT_THAT(
      CustomEvents("Character_Upgrade"),
      ElementsAre(
          R"(liveops.SendCustomEvent("Character_Upgrade", ["upgrade_type"="2", "upgrade_rank"="1/1", "purchase_currency_type"="2", "purchase_price"="0", "current_cash"="0", "user_level"="0"]))"));
}

TEST_F(StoreAdGlueTest, TheLevelUpScreensAdDoublesTheRewardOnlyWhenWatched) {
  MakeAds(60.0f);
  auto& screen = engine::GameObject::Create("ScreenLevelUp").AddComponent<ScreenLevelUp>();
  Frame();
  std::vector<int32_t> paid;
  // Listens to the payout event itself, so the test sees each amount paid rather than a final
  // balance.
  vn::corelib::KEvent::AddListener(
      Player::ADD_MONEY, engine::Action<int32_t, bool>([&](int32_t value, bool) { paid.push_back(value); }));
  // `paid` is kept across both rounds, so the early close runs first and must leave it empty; the
  // watched ad then adds one payout of 2 × 100 = 200.
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    screen.LoadData(2, 0, 10, 100, TypeReward::Money, {});
    ports.mediation->SetRewardedAdReady(kRewardedUnit, true);
    ports.ClearCalls();
    screen.OnClickRewardByAds();
    CloseRewarded(watched);
    EXPECT_EQ(LiveOpsAdCalls("liveops.TrackAdView").front(),
              R"(liveops.TrackAdView(Rewarded, "levelUp_InGame"))");
    EXPECT_EQ(paid, watched ? std::vector<int32_t>{200} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace Kestrolane
