/*
 * Runs the loading scene frame by frame against service doubles and judges it by its log lines:
 * the frame number at which a line was written serves as the time of that step. The usual order is
 * MakeApp, MakeLoader, RunUntilAppReady, then RunUntilDone, after which the tests compare frames,
 * the active scene and the load event. Tests that leave out MakeApp look at the loader while no
 * app is ever initialised. Because the log text is the measuring point, rewording a loader message
 * breaks the timing checks as well as the text checks.
 */
#include "framework/Core/Loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Ads/AdTestUI.h"
#include "framework/Ads/AppOpenAdManager.h"
#include "framework/Core/User.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Velmorant::Core::App;
using Velmorant::Core::Loader;
using Velmorant::Core::User;

// The loading scene built in code, with a fixture scene at build index 1; the app boots on
// doubles that answer at once, except for the app-analytics check, which the test completes.
class LoaderTest : public Velmorant::testing::BootTest {
 protected:
  // The order of the AddToBuildList calls gives the build indexes, Boot 0 and Next 1, and the
  // finished load is recognised by index 1. Each path must equal the one its builder is registered
  // under.
  LoaderTest() {
    runtime.Scenes().AddToBuildList("Boot", "scenes/LoaderBoot");
    runtime.Scenes().AddToBuildList("Next", "scenes/LoaderNext");
    runtime.Scenes().Builders().Register("scenes/LoaderBoot", [] {});
    runtime.Scenes().Builders().Register("scenes/LoaderNext",
                                         [] { engine::GameObject::Create("NextSceneMarker"); });
  }

  // Wires the loader's fields by hand, as scene data would. This happens after AddComponent but
  // before the first Frame, so a test may go on changing fields on the returned loader until it
  // runs a frame.
  Loader& MakeLoader() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::GameObject& root = engine::GameObject::Create("Loader");
    root.AddComponent<engine::ui::RectTransform>();
    engine::GameObject& gauge = engine::GameObject::Create("Gauge");
    gauge.GetTransform().SetParent(&root.GetTransform());
    engine::ui::RectTransform& rect = gauge.AddComponent<engine::ui::RectTransform>();
    // The full gauge width. The expected widths in the tests are worked out from this 600.
    rect.SetSizeDelta({600, 40});
    engine::GameObject& bar = engine::GameObject::Create("Bar");
    bar.GetTransform().SetParent(&root.GetTransform());
    bar.SetActive(false);
    engine::GameObject& message = engine::GameObject::Create("Message");
    message.GetTransform().SetParent(&root.GetTransform());
    message.AddComponent<engine::ui::RectTransform>();
    engine::ui::Image& picture = message.AddComponent<engine::ui::Image>();
    Loader& loader = root.AddComponent<Loader>();
    loader._loadingGauge = engine::Ref<engine::ui::RectTransform>(&rect);
    loader._bar = engine::Ref<engine::GameObject>(&bar);
    loader._loadingMessage = engine::Ref<engine::ui::Image>(&picture);
    // The fixture keeps its own Refs because the loader's object is gone once scene 1 is loaded,
    // and a Ref can be tested before use where a plain reference could not.
    gaugeRect = engine::Ref<engine::ui::RectTransform>(&rect);
    messageImage = engine::Ref<engine::ui::Image>(&picture);
    return loader;
  }

  // Runs until the bar has waited `appReadyAfter` seconds for the app, then lets the boot finish.
  void RunUntilAppReady(float appReadyAfter) {
    // With these two ready from the start, the dependency check completed further down decides
    // when the app becomes initialised.
    ports.social->SetInitialized(true);
    ports.liveOps->SetStarted(true);
    // At 64 frames to the second this allows 30 s, so a boot that never finishes ends the loop and
    // fails an expectation instead of hanging the run.
    for (int i = 0; i < 64 * 30; ++i) {
      // Answers a pending remote config request with an empty config as soon as it appears, so
      // that the boot does not spend time waiting for it.
      if (ports.liveOps->PendingUpdateCount() > 0) ports.liveOps->CompleteRemoteConfig({});
      // Negative until the line has been logged, which is why the condition below tests the sign
      // before measuring from it.
      const int64_t shown = frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. Bar Show");
      // The check completes at the next drain; the app is initialised one frame after it.
      if (shown >= 0 && Elapsed(shown) >= appReadyAfter - 2 * Velmorant::testing::kBootFrame) {
        // With 1/64 s frames and appReadyAfter 2, this first happens 126 frames after the bar
        // appeared (1.96875 s), and the two frames still needed bring the app up at 2.0 s. It may
        // be called again on following passes, until IsInitialized turns true.
        ports.app->CompleteDependencyCheck(sdk::DependencyStatus::Available);
      }
      // Tested before Frame(), so the caller gets control on the first frame with an initialised
      // app and runs the next frame itself.
      if (App::IsInitialized()) return;
      Frame();
    }
  }
  // Reaching the limit of 30 s raises no failure here; the caller's expectations have to notice
  // that the load did not end.
  void RunUntilDone() {
    for (int i = 0; i < 64 * 30 && !frames.Has("[Velmorant.Loader.Start] End"); ++i) Frame();
  }
  // Counts frames and multiplies by the fixed step, so the result does not depend on how fast the
  // test machine runs.
  float Elapsed(int64_t fromFrame) {
    return static_cast<float>(runtime.GetTime().FrameCount() - fromFrame) * Velmorant::testing::kBootFrame;
  }
  // Both lines must have been logged before this is called. RunUntilAppReady treats a negative
  // FrameOf as not logged yet, and such a value would go into the subtraction unnoticed.
  float Between(const std::string& from, const std::string& to) const {
    return static_cast<float>(frames.FrameOf(to) - frames.FrameOf(from)) * Velmorant::testing::kBootFrame;
  }
  // The -1 stands for a gauge that no longer exists, so a late call fails its comparison instead
  // of reading a destroyed object.
  float GaugeWidth() const { return gaugeRect ? gaugeRect->SizeDelta().x : -1; }

  engine::Ref<engine::ui::RectTransform> gaugeRect;
  engine::Ref<engine::ui::Image> messageImage;
};

// The bar timer runs 5 s, so 2 s are 40 % and the gauge should be 15 + 585 * 0.4 = 249 wide. It
// grows by 117 a second, so the tolerance of 6 allows about three frames. The 3 s left on the bar
// then bound both ad waits together.
TEST_F(LoaderTest, AppReadyAfterTwoSecondsOfBarLeavesThreeSecondsForTheAds) {
  MakeApp();
  MakeLoader();
  RunUntilAppReady(2.0f);
  Frame();
  EXPECT_NEAR(GaugeWidth(), 15 + (600 - 15) * 0.4f, 6.0f) << "the bar stands at 40 %";
  RunUntilDone();
  EXPECT_NEAR(Between("[Velmorant.Loader.CO_Loading] Proc. APP_OPEN_ADS",
                      "[Velmorant.Loader.CO_Loading] Proc. finish timer"),
              3.0f, 0.1f)
      << "the ad waits end with the bar timer, not the 7 s ad timer";
  EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex(), 1);
  EXPECT_TRUE(Loader::IsDone());
  EXPECT_EQ(Loader::OnLoadComplete(), nullptr) << "the event is dropped once raised";
  bool loaderGone = true;
  // One object still called Loader is enough to turn the flag false for good, so this proves that
  // the load removed the old scene's loader.
  for (engine::GameObject* object : runtime.AllObjects())
    loaderGone = loaderGone && object->Name() != "Loader";
  EXPECT_TRUE(loaderGone);
}

// Six seconds is past the end of the 5 s bar, so no time is left for either ad wait and the three
// log lines must fall on the very same frame.
TEST_F(LoaderTest, AppReadyAfterSixSecondsSkipsBothAdWaits) {
  MakeApp();
  MakeLoader();
  // The handler is added before the load runs, because the event pointer is null once the load has
  // completed. It captures this local by reference, which holds since the event is raised inside
  // the test body.
  int raised = 0;
  *Loader::OnLoadComplete() += [&raised] { ++raised; };
  RunUntilAppReady(6.0f);
  RunUntilDone();
  const int64_t appOpen = frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. APP_OPEN_ADS");
  EXPECT_EQ(frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. AD_MONETIZATION"), appOpen);
  EXPECT_EQ(frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. finish timer"), appOpen);
  EXPECT_EQ(raised, 1);
}

// The app open ad is loaded before the boot goes on, so its wait ends on the frame it starts. The
// interstitial is not ready, so the second wait uses up what the bar has left: 5 - 1 = 4 s.
TEST_F(LoaderTest, AnAppOpenAdAvailableAtOnceSkipsOnlyItsOwnWait) {
  MakeApp();
  MakeLoader();
  Velmorant::Ads::AppOpenAdManager::Instance().LoadAd();
  ASSERT_TRUE(ports.appOpen->CompleteLoad({8, ""}));
  RunUntilAppReady(1.0f);
  RunUntilDone();
  EXPECT_EQ(frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. AD_MONETIZATION"),
            frames.FrameOf("[Velmorant.Loader.CO_Loading] Proc. APP_OPEN_ADS"));
  EXPECT_NEAR(Between("[Velmorant.Loader.CO_Loading] Proc. AD_MONETIZATION",
                      "[Velmorant.Loader.CO_Loading] Proc. finish timer"),
              4.0f, 0.1f);
}

// With both ads ready neither wait takes time, and the finish timer line comes while most of the
// bar is still to run. The time from that line to the end line therefore measures the faster run:
// 4 / 5 = 0.8 s.
TEST_F(LoaderTest, AReadyInterstitialLetsTheBarFinishAtFiveTimesSpeed) {
  MakeApp();
  MakeLoader();
  Velmorant::Ads::AppOpenAdManager::Instance().LoadAd();
  ASSERT_TRUE(ports.appOpen->CompleteLoad({8, ""}));
  ports.mediation->SetInterstitialReady("unit-is", true);
  RunUntilAppReady(1.0f);
  RunUntilDone();
  // 4 s of bar left, at five times speed.
  EXPECT_NEAR(
      Between("[Velmorant.Loader.CO_Loading] Proc. finish timer", "[Velmorant.Loader.CO_Loading] End."), 0.8f,
      0.05f);
}

// Calls the gate directly, without a loader or an app, and recognises the branch taken by the line
// it logs.
TEST_F(LoaderTest, TheAppOpenGate) {
  struct Case {
    int32_t stage;
    bool optIn;
    const char* aoaEnable;  // null: no row
    // The end of the expected log line, without the method prefix that the check below puts in
    // front.
    const char* line;
  };
  // Two conditions are told apart. Stage 1 or 0 without the opt-in is refused, even with the value
  // "1", while stage 2 or an opt-in gets past that point. After it the exact text "0" refuses;
  // "00" and a table without the row both let the ad try to show.
  for (const Case& c : {Case{1, false, nullptr, "return. Invalid stage or Off open app ads"},
                        Case{0, false, "1", "return. Invalid stage or Off open app ads"},
                        Case{2, false, nullptr, "Try show."}, Case{1, true, "1", "Try show."},
                        Case{1, true, "0", "return. Disabled A/B value"}, Case{2, true, "00", "Try show."},
                        Case{2, true, nullptr, "Try show."}}) {
    User::SetStage(c.stage);
    User::SetIsOnOpenAppAds(c.optIn);
    // For "0" the text becomes [{"key":""},{"id":7,"key":"AOA_ENABLE","value":"0"}]. The case
    // without a value still parses a table, one whose rows lack AOA_ENABLE, so it tests an absent
    // row and not an absent table.
    Velmorant::Statics::DataBase::Parse<Velmorant::Statics::RemoteConfig>(
        c.aoaEnable
            ? std::string(R"([{"key":""},{"id":7,"key":"AOA_ENABLE","value":")") + c.aoaEnable + "\"}]"
            : std::string(R"([{"key":""},{"id":1,"key":"IS_ON","value":"1"}])"));
    // Several cases expect the same text, so a line left from the case before would let the next
    // one pass wrongly.
    frames.lines.clear();
    Loader::ShowAppOpenAdIfAvailable();
    EXPECT_TRUE(frames.Has(std::string("[Velmorant.Loader.ShowAppOpenAdIfAvailable] ") + c.line))
        << c.stage << " " << c.optIn << " " << (c.aoaEnable ? c.aoaEnable : "none");
  }
}

// Uses plain TEST because the version and the build kind belong to the boot, so each case needs a
// run of its own.
TEST(LoaderVersionTest, TheVersionReportOnDestruction) {
  struct Case {
    const char* version;
    bool dev;
    bool sent;
  };
  // In the release cases a last part of zero, written 0 or 00, sends nothing. A last part of 2,
  // one that is no number, and a version with a single part all send the event. The development
  // build sends nothing, even for 3.1.2, which a release build reports.
  for (const Case& c : {Case{"3.1.0", false, false}, Case{"3.1.2", false, true}, Case{"3.1.x", false, true},
                        Case{"3.1.00", false, false}, Case{"7", false, true}, Case{"3.1.2", true, false}}) {
    Velmorant::testing::BootVersionRun run(c.version, c.dev);
    engine::GameObject& object = engine::GameObject::Create("Loader");
    object.AddComponent<Loader>();
    engine::Object::Destroy(object);
    // Gives the destruction, and the event sent from it, a frame to happen before Sent is asked.
    run.runtime.Step(Velmorant::testing::kBootFrame);
    EXPECT_EQ(run.Sent("last_promo_fail"), c.sent) << c.version << " dev " << c.dev;
  }
}

// Checks the choice of list first on its own, with French falling back to the default list, and
// then through a real loading run. Each list holds one picture, so the name shown tells which list
// was used.
TEST_F(LoaderTest, ThePictureFollowsTheLanguage) {
  Loader& loader = MakeLoader();
  loader._loadingMessageSprites = {engine::ui::Sprite("tip", {10, 10})};
  loader._loadingMessageSprites_kr = {engine::ui::Sprite("tip_kr", {10, 10})};
  loader._loadingMessageSprites_jp = {engine::ui::Sprite("tip_jp", {10, 10})};
  EXPECT_EQ(loader.LoadingMessageSprites(engine::SystemLanguage::Japanese)[0].name, "tip_jp");
  EXPECT_EQ(loader.LoadingMessageSprites(engine::SystemLanguage::Korean)[0].name, "tip_kr");
  EXPECT_EQ(loader.LoadingMessageSprites(engine::SystemLanguage::French)[0].name, "tip");
  // Has to be set before the first frame, since the loader has put up its picture by the time the
  // bar shows.
  App::SetLanguage(engine::SystemLanguage::Korean);
  for (int i = 0; i < 64 * 3 && !frames.Has("[Velmorant.Loader.CO_Loading] Proc. Bar Show"); ++i) Frame();
  ASSERT_TRUE(messageImage);
  EXPECT_EQ(messageImage->GetSprite().name, "tip_kr");
  EXPECT_TRUE(messageImage->GetGameObject().ActiveSelf());
}

// Neither pictures nor an app are given. The loader must still reach the bar, leave the message
// object inactive, and hold the gauge at its full width.
TEST_F(LoaderTest, AnEmptyPictureListLeavesThePictureHidden) {
  MakeLoader();
  for (int i = 0; i < 64 * 3 && !frames.Has("[Velmorant.Loader.CO_Loading] Proc. Bar Show"); ++i) Frame();
  ASSERT_TRUE(frames.Has("[Velmorant.Loader.CO_Loading] Proc. Bar Show"));
  EXPECT_FALSE(messageImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(App::IsInitialized());
  // Longer than the 5 s bar timer, so the width is read after the bar has run out.
  Seconds(5.5f);
  EXPECT_FLOAT_EQ(GaugeWidth(), 600.0f) << "without the app the bar stands full";
}

// Two touches must do nothing and three must open the panel. The touch count stays at three for a
// second frame, and Create is then called twice more, so a panel that did not check for an
// existing one would be counted several times.
TEST_F(LoaderTest, MoreThanTwoFingersOpenOneTestPanelInADevelopmentBuild) {
  MakeLoader();
  Frame();
  engine::input::Input::Current().SetTouchscreenPresent(true);
  engine::input::Input::Current().GetTouchscreen().SetTouchCount(2);
  Frame();
  EXPECT_EQ(Velmorant::Ads::AdTestUI::Current(), nullptr);
  engine::input::Input::Current().GetTouchscreen().SetTouchCount(3);
  Frame();
  Frame();
  ASSERT_NE(Velmorant::Ads::AdTestUI::Current(), nullptr);
  Velmorant::Ads::AdTestUI::Create();
  Velmorant::Ads::AdTestUI::Create();
  int panels = 0;
  for (engine::GameObject* object : runtime.AllObjects()) panels += object->Name() == "AdTestUI" ? 1 : 0;
  EXPECT_EQ(panels, 1);
}

// Does not go through RunUntilAppReady, so the dependency check is never completed and no remote
// config is answered. The boot and the load must then finish by themselves within 30 s.
TEST_F(LoaderTest, EveryDoubleSilentStillLoadsSceneOne) {
  MakeApp();
  MakeLoader();
  Seconds(30.0f);
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex(), 1);
  EXPECT_TRUE(Loader::IsDone());
}

// The setting is applied before the loader exists and the logo fields are filled before the first
// frame, because that single frame both picks the group and puts in the pictures.
TEST_F(LoaderTest, APartnerLogoShowsThePartnerGroupWithThePartnersPicture) {
  Velmorant::BuildTools::BuildSetting setting = Velmorant::testing::BootBuild();
  setting._partnerLogo = "partner_logo";
  Velmorant::BuildTools::BuildSetting::Apply(setting);
  Loader& loader = MakeLoader();
  auto group = [](const char* name) -> engine::ui::CanvasGroup& {
    return engine::GameObject::Create(name).AddComponent<engine::ui::CanvasGroup>();
  };
  auto image = [](const char* name) -> engine::ui::Image& {
    engine::GameObject& object = engine::GameObject::Create(name);
    // An uneven size, so that the last check would notice if assigning the partner's sprite
    // resized the image.
    object.AddComponent<engine::ui::RectTransform>().SetSizeDelta({300, 100});
    return object.AddComponent<engine::ui::Image>();
  };
  engine::ui::CanvasGroup& only = group("Only");
  engine::ui::CanvasGroup& partner = group("WithPartner");
  engine::ui::Image& main = image("PartnerMain");
  engine::ui::Image& sub = image("PartnerSub");
  loader._logoVelmorantOnly._canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&only);
  loader._logoWithParnter._canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&partner);
  loader._logoWithParnter._partner._mainLogo = engine::Ref<engine::ui::Image>(&main);
  loader._logoWithParnter._partner._subLogos = {engine::Ref<engine::ui::Image>(&sub)};
  Frame();
  // The groups are switched by alpha, so the one not wanted is still there but invisible.
  EXPECT_FLOAT_EQ(only.Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(partner.Alpha(), 1.0f);
  EXPECT_EQ(main.GetSprite().name, "partner_logo");
  EXPECT_EQ(sub.GetSprite().name, "partner_logo");
  EXPECT_EQ(main.GetRectTransform()->SizeDelta(), (engine::Vector2{300, 100}));
}

// Opens the panel without any loader or app, which is why both ad calls report a disabled manager.
// The calls must leave their text in the panel instead of failing.
TEST_F(LoaderTest, TheTestPanelsButtonsLogWhatTheyDid) {
  Velmorant::Ads::AdTestUI::Create();
  Velmorant::Ads::AdTestUI* panel = Velmorant::Ads::AdTestUI::Current();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_log);
  panel->OnShowInterstitial();
  panel->OnShowRewardVideo();
  // Each entry is put in after a newline, so the text starts with one, and the order of the lines
  // follows the order of the calls.
  EXPECT_EQ(panel->_log->GetText(),
            "\nAdManager.ShowInterstitial\nAdManager is disabled\nAdManager.ShowRewardedVideo\nAdManager is "
            "disabled");
  panel->OnClearLog();
  EXPECT_EQ(panel->_log->GetText(), "");
  panel->OnClose();
  // Current() is null straight after OnClose, before a frame has run, so a closing panel does not
  // count as open.
  EXPECT_EQ(Velmorant::Ads::AdTestUI::Current(), nullptr);
  Frame();
  Velmorant::Ads::AdTestUI::Create();
  EXPECT_NE(Velmorant::Ads::AdTestUI::Current(), nullptr) << "a closed panel can open again";
}

}  // namespace
