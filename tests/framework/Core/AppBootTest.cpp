/*
 * Runs the app's boot routine frame by frame against scripted service doubles and checks when each
 * step logs, which port calls go out and when the app counts as initialised. The log sink
 * remembers the frame in which each line was written, so timing is measured in frames and game
 * time. Tests steer the boot between frames by marking a service as ready or completing a pending
 * request, or they leave a service silent to run into its time limit. The later tests cover pause
 * and resume, the version check, the attribution secret and the resolution presets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Wait.h"
#include "engine/world/camera/Screen.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/App.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Velmorant::Core::App;
using Velmorant::Statics::DataBase;
using Velmorant::Statics::RemoteConfig;
using Velmorant::testing::BootTest;

class AppBootTest : public BootTest {};

// A missing row gives a placeholder, so a comparison fails with readable text instead of
// dereferencing null.
std::string RowValue(const char* key) {
  const auto row = DataBase::Get<RemoteConfig>(key);
  return row ? row->value : "<none>";
}

TEST_F(AppBootTest, TheStepsComeUpOneFrameApartWithTheirLinesAndPortCallsInOrder) {
  MakeApp();
  ASSERT_TRUE(BootResponsive());
  // The app counts as initialised one frame before the "Foot tail" and "End" lines are written,
  // and the table below needs both.
  Frame();
  const int64_t begin = frames.FrameOf("[Velmorant.App.Start] Begin");
  // Every expected frame is counted from this line, so the test has to stop here if it was never
  // logged.
  ASSERT_GE(begin, 0);
  // Each step's first line and its frame after the routine's first one.
  const std::vector<std::pair<std::string, int64_t>> steps = {
      {"[Velmorant.App.InitAttribution] Begin", 1},
      {"[Velmorant.App.Start] Proc Statics. Begin", 3},
      {"[Velmorant.App.Start] Proc Statics. End", 3},
      {"[Velmorant.App.Start] Proc AudioManager. Use CustomSoundManager", 3},
      {"[Velmorant.App.Start] Proc Analytics v2. Begin", 4},
      {"[Velmorant.App.Start] Proc AdManager. Begin", 5},
      {"[Velmorant.App.Start] Proc AdManager. End", 5},
      {"[Velmorant.App.SetAdvertiserTrackingEnabled] Begin", 6},
      {"[Velmorant.App.Start] Proc GameStats RemoteConfig. Not USE", 7},
      {"[Velmorant.App.Start] Proc LiveOps RemoteConfig. Begin", 8},
      {"[Velmorant.App.Start] Proc LiveOps RemoteConfig. End", 9},
      {"[Velmorant.App.Start] Proc MobileNotification. Not USE", 9},
      {"[Velmorant.App.Start] Proc AppOpenAd. Begin", 9},
      {"[Velmorant.App.Start] Proc AppAnalytics. Begin", 10},
      {"[Velmorant.App.Start] Proc AppAnalytics. End", 12},
      {"[Velmorant.App.Start] Proc. Foot tail", 13},
      {"[Velmorant.App.Start] End", 13},
  };
  // Offsets are relative to the Begin line, so frames spent before the routine starts don't shift
  // the table. If Begin falls in frame 1, "Proc AdManager. Begin" must fall in frame 6.
  for (const auto& [line, frame] : steps) EXPECT_EQ(frames.FrameOf(line) - begin, frame) << line;
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_TRUE(App::IsInitedAppAnalytics());

  // The port calls in the boot's order.
  std::vector<std::string> order;
  // Recorded lines carry their arguments, so each is reduced to the bare call name. Calls outside
  // the list are ignored, but a listed call made twice appears twice and fails the comparison.
  for (const std::string& line : ports.Calls()) {
    for (const char* call : {"attribution.Start", "social.Init", "social.ActivateApp", "mediation.Initialize",
                             "social.SetAdvertiserTrackingEnabled", "liveops.Start",
                             "liveops.UpdateRemoteConfig", "appopen.Load", "app.CheckDependencies"}) {
      // rfind with position 0 can match only at the start of the line, so a name inside an
      // argument doesn't count.
      if (line.rfind(call, 0) == 0) order.push_back(call);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"attribution.Start", "social.Init", "social.ActivateApp",
                                             "mediation.Initialize", "social.SetAdvertiserTrackingEnabled",
                                             "liveops.Start", "liveops.UpdateRemoteConfig", "appopen.Load",
                                             "app.CheckDependencies"}));
  // The development build starts attribution in the sandbox, with the five-part secret.
  ASSERT_TRUE(ports.attribution->StartedConfig());
  EXPECT_EQ(ports.attribution->StartedConfig()->Environment, sdk::AttributionEnvironment::Sandbox);
  EXPECT_EQ(ports.attribution->StartedConfig()->LogLevel, sdk::AttributionLogLevel::Info);
  ASSERT_TRUE(ports.attribution->StartedConfig()->Secret);
  // Id takes the first of the five parts, as -9 does in the parsing test further down.
  EXPECT_EQ(ports.attribution->StartedConfig()->Secret->Id, 11);
  // The static data is loaded, and the service object stands at the root under the template's name.
  EXPECT_TRUE(DataBase::Initialized());
  EXPECT_EQ(RowValue("AOA_ENABLE"), "1");
  bool found = false;
  for (engine::GameObject* object : runtime.AllObjects())
    found = found || object->Name() == "LiveOpsAnalytics";
  EXPECT_TRUE(found);
}

TEST_F(AppBootTest, TheAppBecomesInitialisedAtTheFourteenthStep) {
  MakeApp();
  // The flag is checked before each frame, which proves it didn't turn true in any frame before
  // the End line appeared.
  while (!frames.Has("[Velmorant.App.Start] Proc AppAnalytics. End")) {
    EXPECT_FALSE(App::IsInitialized());
    ResponsiveFrame();
    // Bounds the loop, so a boot that never writes the line fails the test instead of hanging it.
    ASSERT_LT(runtime.GetTime().FrameCount(), 200);
  }
  // The step after the dependency check sets the flag in the frame the check's end line is written.
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_FALSE(frames.Has("[Velmorant.App.Start] Proc. Foot tail"));
  Frame();
  EXPECT_TRUE(frames.Has("[Velmorant.App.Start] Proc. Foot tail"));
}

class AppBootWithoutParserTest : public BootTest {
 protected:
  AppBootWithoutParserTest() : BootTest(true, false) {}
};

TEST_F(AppBootWithoutParserTest, AMissingParserIsReportedAndTheBootGoesOn) {
  MakeApp();
  ASSERT_TRUE(BootResponsive());
  EXPECT_TRUE(frames.Has("[Velmorant.App.Start] Proc Statics. Fail. Velmorant.Statics.Parser is null"));
  // The failing step must give up its own work, leaving no End line and no initialised DataBase,
  // while the boot as a whole still completes.
  EXPECT_FALSE(frames.Has("[Velmorant.App.Start] Proc Statics. End"));
  EXPECT_FALSE(DataBase::Initialized());
  // The error reached the crash log through the log hook.
  bool crashLogged = false;
  for (const std::string& line : CallsOf("app"))
    crashLogged = crashLogged || line.find("Parser is null") != std::string::npos;
  EXPECT_TRUE(crashLogged);
}

// The remote-config budget is one budget of 5 s of scaled time.
TEST(AppRemoteConfigBudgetTest, OneBudgetOfFiveSecondsForStartAndAnswer) {
  struct Case {
    const char* name;
    float startedAt;   // seconds after the step began; < 0: never
    float answeredAt;  // seconds after the start; < 0: never
    bool timedOut;
  };
  // A start at 4 s leaves 1 s for the answer. An answer 0.1 s later comes at 4.1 s and is in time;
  // one 1.1 s later comes at 5.1 s and is too late. Each wait of the second case is under 5 s by
  // itself, so separate budgets for start and answer would not time out there.
  for (const Case& c : {Case{"started at 4 s, answered at once", 4.0f, 0.1f, false},
                        Case{"started at 4 s, answered after 1.1 s", 4.0f, 1.1f, true},
                        Case{"never started", -1.0f, -1.0f, true}}) {
    SCOPED_TRACE(c.name);
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.application.Version = "1.2.0";
    engine::Runtime fresh(options);
    Velmorant::testing::BootFrameLogSink frames;
    // Attached before the app is created, so the routine's first lines are caught as well.
    fresh.GetLog().AddSink(frames);
    auto http = std::make_shared<sdk::ScriptedHttpClient>();
    Velmorant::testing::ScriptedAppPorts doubles(fresh);
    // The ports, components and build settings have to be in place before the App component is
    // added, since adding it sets the app going.
    Velmorant::Core::AppPorts::Install(http);
    Velmorant::Core::RegisterAppServicesComponents();
    Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::BootBuild());
    engine::GameObject::Create("App").AddComponent<App>();
    doubles.social->SetInitialized(true);
    int changedRaised = 0;
    App::OnChangedRemoteConfig() += [&changedRaised] { ++changedRaised; };
    auto step = [&] { fresh.Step(Velmorant::testing::kBootFrame); };
    while (!frames.Has("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Begin")) step();
    const int64_t begin = frames.FrameOf("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Begin");
    // Frames since the step began times the fixed frame length, which gives game time and doesn't
    // depend on how fast the test runs.
    auto elapsed = [&] {
      return static_cast<float>(fresh.GetTime().FrameCount() - begin) * Velmorant::testing::kBootFrame;
    };
    bool answered = false;
    // The notification line follows the remote-config step whether that step was answered or timed
    // out, so it marks the end on both paths. The 20 s limit ends the loop if the line never
    // comes.
    while (!frames.Has("[Velmorant.App.Start] Proc MobileNotification. Not USE") && elapsed() < 20) {
      if (c.startedAt >= 0 && elapsed() >= c.startedAt) doubles.liveOps->SetStarted(true);
      // An answer needs a pending request as well as the right moment. If CompleteRemoteConfig
      // returns false, the next frame tries again; once it returns true, no second answer is given
      // here.
      if (!answered && c.answeredAt >= 0 && doubles.liveOps->PendingUpdateCount() > 0 &&
          elapsed() >= c.startedAt + c.answeredAt) {
        answered = doubles.liveOps->CompleteRemoteConfig({{"IS_ON", "0"}});
      }
      step();
    }
    const float endedAt =
        static_cast<float>(frames.FrameOf("[Velmorant.App.Start] Proc MobileNotification. Not USE") - begin) *
        Velmorant::testing::kBootFrame;
    // The extra 0.05 s allows for the step ending on a frame boundary a little after the limit.
    EXPECT_LE(endedAt, 5.05f);
    EXPECT_EQ(frames.Has("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Time out"), c.timedOut);
    // Both cases with an answer come here. The first was answered in the loop above; the second
    // ran out of time at about 5 s, before its answer at 5.1 s, so the loop below delivers it.
    if (c.startedAt >= 0 && c.answeredAt >= 0) {
      // A late answer still overrides the rows and raises the event.
      for (int i = 0; i < 200 && !answered; ++i) {
        if (doubles.liveOps->PendingUpdateCount() > 0)
          answered = doubles.liveOps->CompleteRemoteConfig({{"IS_ON", "0"}});
        step();
      }
      // Gives the answer one more frame to take effect before the rows and the event are checked.
      step();
      EXPECT_EQ(RowValue("IS_ON"), "0");
      EXPECT_EQ(changedRaised, 1);
    } else {
      EXPECT_GE(endedAt, 5.0f);
      EXPECT_EQ(RowValue("IS_ON"), "1") << "the packaged value stays";
      EXPECT_EQ(changedRaised, 0);
    }
    // The sink is declared after the runtime and so is destroyed before it. Removing it here keeps
    // the runtime's own teardown from logging into a dead object.
    fresh.GetLog().RemoveSink(frames);
  }
}

TEST_F(AppBootTest, ADependencyCheckCompletedOnAWorkerThreadSetsTheFlagOnTheMainThread) {
  MakeApp();
  BootUntilDependencyCheck();
  std::thread worker([this] { ports.app->CompleteDependencyCheck(sdk::DependencyStatus::Available); });
  // After the join the completion has certainly been called, so the flag is still false because
  // the result waits for the main thread and not because the worker was slow.
  worker.join();
  EXPECT_FALSE(App::IsInitedAppAnalytics()) << "nothing changes before the main thread drains";
  Frame();
  EXPECT_TRUE(App::IsInitedAppAnalytics());
  Seconds(0.1f);
  EXPECT_TRUE(App::IsInitialized());
}

TEST_F(AppBootTest, ACheckNeverAnsweredEndsAfterFifteenSecondsWithAppAnalyticsOff) {
  MakeApp();
  BootUntilDependencyCheck();
  // The two waits bracket the limit of 15 s: 14.9 s is just under it, and 0.2 s more makes 15.1 s.
  Seconds(14.9f);
  EXPECT_FALSE(App::IsInitialized());
  Seconds(0.2f);
  EXPECT_TRUE(frames.Has("[Velmorant.App.Start] Proc AppAnalytics. End"));
  Frame();
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_FALSE(App::IsInitedAppAnalytics());
}

TEST_F(AppBootTest, AStatusOtherThanAvailableIsAnErrorNamingIt) {
  MakeApp();
  ports.social->SetInitialized(true);
  ports.liveOps->SetStarted(true);
  // Answers are offered in every frame, so the test needn't know when each request is made. The
  // loop also ends after 200 frames, and the check after it tells the two endings apart.
  for (int i = 0; i < 200 && !App::IsInitialized(); ++i) {
    if (ports.liveOps->PendingUpdateCount() > 0) ports.liveOps->CompleteRemoteConfig({});
    ports.app->CompleteDependencyCheck(sdk::DependencyStatus::Missing);
    Frame();
  }
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_FALSE(App::IsInitedAppAnalytics());
  bool named = false;
  for (const std::string& line : log.Messages(engine::LogLevel::Error)) {
    named =
        named || line.find(std::string(sdk::ToString(sdk::DependencyStatus::Missing))) != std::string::npos;
  }
  EXPECT_TRUE(named);
}

// Ticks once in each frame it is resumed, so a count that falls behind shows that something held
// up the main loop. The counter is used by reference across suspensions and must outlive the last
// resume. The first increment happens before the first wait.
engine::Routine CountFramesOf(int& frames) {
  while (true) {
    ++frames;
    co_await engine::WaitForNextFrame();
  }
}

TEST_F(AppBootTest, EveryDoubleSilentStillInitialisesTheApp) {
  MakeApp();
  int other = 0;
  // Comes after MakeApp because routines started this way run on the app object.
  App::StartRoutine(CountFramesOf(other));
  // With no answers at all, each wait has to run out by itself. The limits of 5 s for remote
  // config and 15 s for the dependency check make 20 s, which leaves 1 s for the other steps.
  Seconds(21.0f);
  EXPECT_TRUE(App::IsInitialized());
  // 21 s at 64 frames a second is 1344 frames, and the slack of 4 means that more than 1340 must
  // have run.
  EXPECT_GT(other, 21 * 64 - 4) << "other routines ran on every frame";
  EXPECT_FALSE(App::IsInitedAppAnalytics());
}

TEST_F(AppBootTest, AHeldBackDependencyCheckBlocksNothing) {
  MakeApp();
  int other = 0;
  App::StartRoutine(CountFramesOf(other));
  ports.social->SetInitialized(true);
  ports.liveOps->SetStarted(true);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10 * 64; ++i) {
    if (ports.liveOps->PendingUpdateCount() > 0) ports.liveOps->CompleteRemoteConfig({});
    Frame();
  }
  EXPECT_GE(other, 10 * 64 - 2);
  // 10 s of game time is below the 15 s limit of the check, so the boot is still waiting and
  // hasn't timed out.
  EXPECT_FALSE(App::IsInitialized()) << "the check is still held back";
  // Ten seconds of game time pass in far less than ten seconds of real time: no step waited.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// --- pause and resume ------------------------------------------------------------------------

class AppPauseTest : public BootTest {
 protected:
  // A failed ASSERT leaves only this function, and the calling test goes on after it.
  void Boot() {
    MakeApp();
    ports.social->SetInitialized(true);
    ASSERT_TRUE(BootResponsive());
    // The boot activates the app on the social port itself, so its calls are dropped and the tests
    // count from zero.
    ports.ClearCalls();
  }
  // A pause of `seconds` of wall-clock time.
  void Pause(double seconds) {
    runtime.SendPause(true);
    // No frame runs between the two pause messages, so the length of the pause can be told only
    // from the clock.
    AdvanceClock(seconds);
    runtime.SendPause(false);
  }
  int CountOf(const std::string& call) const {
    int count = 0;
    for (const std::string& line : ports.Calls()) count += line.rfind(call, 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(AppPauseTest, AResumeActivatesTheAppOnlyAfterMoreThanFiveSeconds) {
  Boot();
  // Exactly 5.0 s must not activate and 5.1 s must, so the limit is exclusive.
  Pause(5.0);
  EXPECT_EQ(CountOf("social.ActivateApp"), 0);
  Pause(5.1);
  EXPECT_EQ(CountOf("social.ActivateApp"), 1);
  EXPECT_TRUE(frames.Has("[Velmorant.App.OnApplicationPause] Begin. pause: True"));
  EXPECT_TRUE(frames.Has("[Velmorant.App.OnApplicationPause] Begin. pause: False"));
}

TEST_F(AppPauseTest, AResumeBeforeInitialisationDoesNothing) {
  MakeApp();
  ports.social->SetInitialized(true);
  // A single frame leaves the boot unfinished. The 60 s pause is far beyond the 5 s limit, so the
  // missing activation is due to the unfinished boot alone.
  Frame();
  ports.ClearCalls();
  Pause(60.0);
  EXPECT_EQ(CountOf("social.ActivateApp"), 0);
}

TEST_F(AppPauseTest, WithThePauseAdOnOnlyAPauseOfMoreThanNinetySecondsAsksForAnInterstitial) {
  Boot();
  Velmorant::Ads::AdManager::SetEnablePauseAd(true);
  // Looks for the quoted word in the calls of all ports, so the test doesn't depend on which call
  // carries it.
  auto asked = [this] {
    int count = 0;
    for (const std::string& line : ports.Calls())
      count += line.find("\"paused\"") != std::string::npos ? 1 : 0;
    return count;
  };
  // 60 s is beyond the 5 s limit for activation but below the 90 s limit for the ad, which tells
  // the two apart. The counts are cumulative, so the second pause brings activations to 2.
  Pause(60.0);
  EXPECT_EQ(CountOf("social.ActivateApp"), 1);
  EXPECT_EQ(asked(), 0);
  Pause(91.0);
  EXPECT_EQ(CountOf("social.ActivateApp"), 2);
  EXPECT_GT(asked(), 0) << ::testing::PrintToString(ports.Calls());
}

// --- version check and attribution secret ----------------------------------------------------

TEST(AppVersionTest, ReleaseVersionsMustEndInZero) {
  struct Case {
    const char* version;
    bool dev;
    bool passes;
  };
  // A release version needs exactly three parts, and the last must be the text "0": "2.3.00" is
  // refused although its last part equals zero. Development builds pass with any of the forms
  // tried here.
  for (const Case& c : {Case{"1.0.0", false, true}, Case{"10.20.0", false, true}, Case{"1.0.1", false, false},
                        Case{"1.0", false, false}, Case{"1.0.0.0", false, false},
                        Case{"2.3.00", false, false}, Case{"1.0.1", true, true}, Case{"1.0", true, true}}) {
    Velmorant::testing::BootVersionRun run(c.version, c.dev);
    EXPECT_EQ(App::CheckVersion(), c.passes) << c.version << " dev " << c.dev;
    // A refused version both requests quitting and sends the event; an accepted one does neither.
    EXPECT_EQ(run.runtime.App().QuitRequested(), !c.passes) << c.version;
    EXPECT_EQ(run.Sent("invalid_ver"), !c.passes) << c.version;
  }
}

TEST(AttributionSecretTest, OnlyFiveWholeNumbersMakeASecret) {
  struct Case {
    const char* text;
    bool secret;
  };
  // Spaces and enclosing brackets are tolerated, but 3.5 is refused rather than cut down to 3, and
  // four or six parts are refused as well.
  for (const Case& c : {Case{"1,2,3,4,5", true}, Case{" ( 1, 2 ,3, 4, 5 ) ", true}, Case{"1,2,3,4", false},
                        Case{"1,2,3,4,5,6", false}, Case{"1,2,x,4,5", false}, Case{"1,2,3.5,4,5", false},
                        Case{"", false}, Case{"1", false}}) {
    EXPECT_EQ(sdk::AttributionSecret::Parse(c.text).has_value(), c.secret) << c.text;
  }
  // The last part is the largest signed 64-bit number, so a narrower integer type would fail here.
  // Id takes the first part and Info the other four, which makes Info[3] the fifth.
  const auto secret = sdk::AttributionSecret::Parse("(-9, 2, 3, 4, 9223372036854775807)");
  ASSERT_TRUE(secret);
  EXPECT_EQ(secret->Id, -9);
  EXPECT_EQ(secret->Info[3], 9223372036854775807);
}

TEST_F(AppBootTest, AnAttributionSecretOfFourOrSixPartsStartsWithoutASecret) {
  for (const char* text : {"1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5"}) {
    // False asks for a release build, which is why Production is expected below where the
    // development boot gets Sandbox.
    Velmorant::BuildTools::BuildSetting setting = Velmorant::testing::BootBuild(false);
    setting._attribution_secret = text;
    Velmorant::BuildTools::BuildSetting::Apply(setting);
    engine::GameObject& object = engine::GameObject::Create("App");
    object.AddComponent<App>();
    // Attribution starts one frame after the routine begins, so it takes two frames to get there.
    Frame();
    Frame();
    ASSERT_TRUE(ports.attribution->StartedConfig()) << text;
    EXPECT_FALSE(ports.attribution->StartedConfig()->Secret) << text;
    EXPECT_EQ(ports.attribution->StartedConfig()->Environment, sdk::AttributionEnvironment::Production);
    // Only one App may exist at a time. The old one is destroyed and given a frame to go, or the
    // next pass would add a second instance that is discarded.
    engine::Object::Destroy(object);
    Frame();
  }
}

TEST(AppResolutionTest, PresetsSetTheShortSide) {
  struct Case {
    App::ResolutionType type;
    int32_t width, height, wantWidth, wantHeight;
  };
  // The short side becomes the preset and the long side keeps the ratio: 1080x1920 at _720 gives
  // 1920 * 720 / 1080 = 1280, and 2400x1080 at _900 gives 2400 * 900 / 1080 = 2000. A screen
  // already below the preset, such as 720x1280 at _1080, isn't scaled up.
  for (const Case& c : {Case{App::ResolutionType::_720, 1080, 1920, 720, 1280},
                        Case{App::ResolutionType::_1080, 1920, 1080, 1920, 1080},
                        Case{App::ResolutionType::_900, 2400, 1080, 2000, 900},
                        Case{App::ResolutionType::_1080, 720, 1280, 720, 1280},
                        Case{App::ResolutionType::Native, 1080, 1920, 1080, 1920}}) {
    engine::Runtime runtime;
    engine::Screen::SetResolution(c.width, c.height);
    App::SetResolution(c.type);
    EXPECT_EQ(engine::Screen::Width(), c.wantWidth) << c.width << "x" << c.height;
    EXPECT_EQ(engine::Screen::Height(), c.wantHeight) << c.width << "x" << c.height;
  }
}

}  // namespace
