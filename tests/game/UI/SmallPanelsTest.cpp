/*
 * Tests the toggle switch, the settings, offline reward and completed panels, and the cheat
 * controls. The panels are built in code on objects that are mostly switched on after their
 * references are set, then driven by clicks or direct calls, with payments caught on the KEvent
 * bus. The two cheat tests apply a development or a release build setting before they build their
 * objects: the first checks exact amounts and texts, the second runs each entry point alone on a
 * fresh rig and compares what it can change before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/PlayerMover.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/Game.h"
#include "game/Systems/PlayerSetting.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/BtnCheatSpeed.h"
#include "game/UI/ManagerPanelCheat.h"
#include "game/UI/PanelCompleted.h"
#include "game/UI/PanelOfflineReward.h"
#include "game/UI/PanelSetting.h"
#include "game/UI/ToggleSwitch.h"
#include "game/UI/UIManager.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using Velmorant::LaunchOps::Ads::AdsHelper;

class SmallPanelsTest : public testing::PlayerFigureTest {
 protected:
  // The slider is assigned before the object is switched on. Without it, the switch reports the
  // missing slider, which is what the test of the broken switch asks for.
  UI::ToggleSwitch& MakeSwitch(const std::string& name, bool withSlider = true) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    UI::ToggleSwitch& toggle = object.AddComponent<UI::ToggleSwitch>();
    if (withSlider)
      toggle._slider = engine::Ref<engine::ui::Slider>(&object.AddComponent<engine::ui::Slider>());
    object.SetActive(true);
    return toggle;
  }

  // The callbacks refer to this fixture, so the switch may not be toggled after the test has
  // ended.
  void CountToggles(UI::ToggleSwitch& toggle) {
    toggle.onToggleOn += engine::Action<>([this] { toggles.emplace_back("on"); });
    toggle.onToggleOff += engine::Action<>([this] { toggles.emplace_back("off"); });
  }

  std::vector<std::string> toggles;
};

TEST_F(SmallPanelsTest, ASwitchSlidesOverItsDurationAndASecondTapStartsFromWhereTheFirstWas) {
  UI::ToggleSwitch& toggle = MakeSwitch("Sound");
  CountToggles(toggle);
  // The slider cannot be dragged and has no transition of its own; its value is driven by the
  // switch.
  EXPECT_FALSE(toggle._slider->Interactable());
  EXPECT_EQ(toggle._slider->GetTransition(), engine::ui::Selectable::Transition::None);
  toggle.Toggle();
  // Enough frames to be strictly between the ends, so the second tap meets a slide that is still
  // running.
  Frames(16);
  const float halfway = toggle._slider->Value();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  toggle.Toggle();  // back off, from where the slide stands
  // One frame after the second tap the value has to be below the halfway mark. A slide that
  // started again from 1 would stand above it.
  Frames(1);
  EXPECT_LT(toggle._slider->Value(), halfway);
  Frames(40);
  EXPECT_FLOAT_EQ(toggle._slider->Value(), 0.0f);
  EXPECT_FALSE(toggle.IsSliding());
  // The same state again raises nothing but still restarts the slide.
  toggle.ToggleBySetting(false);
  EXPECT_TRUE(toggle.IsSliding());
  EXPECT_EQ(toggles, (std::vector<std::string>{"on", "off"}));
  // A switch with no duration jumps at once.
  toggle.animationDuration = 0.0f;
  // No frame is stepped before the check, so the value must be set within the call.
  toggle.ToggleBySetting(true);
  EXPECT_FLOAT_EQ(toggle._slider->Value(), 1.0f);
}

TEST_F(SmallPanelsTest, ASwitchWithoutASliderSaysSo) {
  MakeSwitch("Broken", false);  // at creation and again when enabled
  EXPECT_EQ(Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"No slider found!", "No slider found!"}));
}

TEST_F(SmallPanelsTest, OpeningTheSettingsWithSoundStoredOffSlidesItsSwitchOffAndStoresIt) {
  auto& settings = engine::GameObject::Create("PlayerSetting").AddComponent<PlayerSetting>();
  // The setting is stored before the panel exists, as the panel takes it over when it is switched
  // on.
  settings.SetSound(false);
  auto& object = engine::GameObject::Create("PanelSetting");
  object.SetActive(false);
  PanelSetting& panel = object.AddComponent<PanelSetting>();
  UI::ToggleSwitch& sound = MakeSwitch("Sound");
  // The switch starts in the on state with its slider at the end, so that being turned off by the
  // panel is a visible change.
  sound._slider->SetValue(1.0f);
  sound.SetCurrentValue(true);
  panel.togSound = engine::Ref<UI::ToggleSwitch>(&sound);
  panel.togHaptic = engine::Ref<UI::ToggleSwitch>(&MakeSwitch("Haptic"));
  panel.txtVersion = engine::Ref<engine::ui::Text>(&object.AddComponent<engine::ui::Text>());
  object.SetActive(true);
  EXPECT_EQ(panel.txtVersion->GetText().rfind("Version ", 0), 0u);
  // The state changes at once when the panel opens, while the slider needs the frames below to
  // arrive.
  EXPECT_FALSE(sound.CurrentValue());
  Frames(32);
  EXPECT_FLOAT_EQ(sound._slider->Value(), 0.0f);
  // Nothing was stored for haptics, and the switch was created off, so the panel turned it on: the
  // default is on.
  EXPECT_TRUE(panel.togHaptic->CurrentValue());
  // A tap on the switch stores the new state.
  sound.Toggle();
  EXPECT_TRUE(settings.GetSound());
}

TEST_F(SmallPanelsTest, TheOfflineClaimPaysItsOfferWithEffectAndHides) {
  std::vector<std::tuple<int32_t, bool>> paid;
  vn::corelib::KEvent::AddListener(
      "ADD_MONEY",
      engine::Action<int32_t, bool>([&paid](int32_t amount, bool fx) { paid.emplace_back(amount, fx); }));
  auto& object = engine::GameObject::Create("PanelOfflineReward");
  object.SetActive(false);
  PanelOfflineReward& panel = object.AddComponent<PanelOfflineReward>();
  object.AddComponent<engine::ui::CanvasGroup>();
  panel.btnClaim = engine::Ref<engine::ui::Button>(
      &engine::GameObject::Create("Claim").AddComponent<engine::ui::Button>());
  object.SetActive(true);
  // The object stays active and is hidden through its CanvasGroup, so the visibility is asked of
  // the UI and not of ActiveSelf.
  EXPECT_FALSE(engine::ui::IsShown(object));
  panel.ShowPanel(150);
  EXPECT_TRUE(engine::ui::IsShown(object));
  // The amount comes from the last ShowPanel call; the claim pays it once and undivided, with the
  // effect flag set.
  panel.btnClaim->OnClick.Invoke();
  Frames(1);
  EXPECT_EQ(paid, (std::vector<std::tuple<int32_t, bool>>{{150, true}}));
  EXPECT_FALSE(engine::ui::IsShown(object));
}

TEST_F(SmallPanelsTest, TheCompletedPanelWithoutAStoreExitQueuesNothingAndStillCloses) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
  auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
  game.SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
  auto& object = engine::GameObject::Create("PanelCompleted");
  // No store exit is set on the panel. The call has to do without it: the tutorial is not started,
  // yet the panel switches itself off.
  object.AddComponent<PanelCompleted>().ShowTutAtTrigger();
  EXPECT_FALSE(tutorial.IsRunning());
  EXPECT_FALSE(object.ActiveSelf());
}

// Every cheat entry point: in a development build it does its work, in a release build nothing.
TEST_F(SmallPanelsTest, CheatsWorkOnlyInDevelopmentBuilds) {
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "development" : "release");
    // A new run for each mode. The listeners added below refer to locals of this round and must
    // not be called in the next one.
    RestartFigureRun();
    Velmorant::BuildTools::BuildSetting values;
    values._dev = dev;
    // Applied before the components are created, because the cheat panel and the speed button
    // decide on being switched on whether they stay active.
    Velmorant::BuildTools::BuildSetting::Apply(values);
    // The panel must not act on this value in a release build: the skip flag for rewarded ads is
    // expected to be off there and on in development.
    Store().SetInt("cheatEnableRV", 1);  // a switch stored by an earlier development run
    std::vector<std::string> bus;
    for (const char* id : {"ADD_MONEY", "ADD_GEM"}) {
      vn::corelib::KEvent::AddListener(id, engine::Action<int32_t, bool>([&bus, id](int32_t amount, bool) {
                                         bus.push_back(std::string(id) + " " + std::to_string(amount));
                                       }));
    }
    auto& hudObject = engine::GameObject::Create("UI");
    UIManager& display = hudObject.AddComponent<UIManager>();
    display.CheatMoney();
    display.CheatGem();

    auto& panelObject = engine::GameObject::Create("PanelCheat");
    panelObject.SetActive(false);
    ManagerPanelCheat& panel = panelObject.AddComponent<ManagerPanelCheat>();
    // Gives the button a child with a Text as child 0, where the label "Skip Ads RV: ON" is looked
    // up at the end.
    auto makeButton = [](const char* name) {
      auto& button = engine::GameObject::Create(name);
      engine::GameObject::Create(std::string(name) + "Text").GetTransform().SetParent(&button.GetTransform());
      button.GetTransform().GetChild(0).GetGameObject().AddComponent<engine::ui::Text>();
      return engine::Ref<engine::ui::Button>(&button.AddComponent<engine::ui::Button>());
    };
    panel.btnCheatAdsInter = makeButton("Inter");
    panel.btnCheatAdsRV = makeButton("RV");
    panel.btnOpenCheat = makeButton("Open");
    panel.btnOpenAll = makeButton("All");
    auto& control = engine::GameObject::Create("Control");
    control.SetActive(false);
    panel.listBtnCheat.emplace_back(control);
    panelObject.SetActive(true);
    EXPECT_EQ(panelObject.ActiveSelf(), dev);
    // Clicks and direct calls are mixed, so that in a release build neither the listeners nor the
    // public methods do anything. In development the interstitial switch goes 0, 1, 0, 1, and the
    // list of controls is shown by the click and hidden again by SetActiveListBtn.
    panel.btnCheatAdsInter->OnClick.Invoke();
    panel.btnOpenCheat->OnClick.Invoke();
    panel.OnCheatAdsInter();
    panel.OnCheatAdsInter();
    panel.SetActiveListBtn();

    Player& player = MakePlayer();
    auto& mover = player.GetGameObject().AddComponent<PlayerMover>();
    // Just below 10, so that one step in a development build ends at exactly 10, which the label
    // prints without decimals.
    mover.Options.MoveSpeed = 9.8f;
    auto& speedObject = engine::GameObject::Create("BtnCheatSpeed");
    speedObject.SetActive(false);
    BtnCheatSpeed& speed = speedObject.AddComponent<BtnCheatSpeed>();
    speed._playerRef = engine::Ref<Player>(&player);
    speed.txtSpeedCur = engine::Ref<engine::ui::Text>(&speedObject.AddComponent<engine::ui::Text>());
    speedObject.SetActive(true);
    speed.OnClickAddSpeed();
    // The bus and the label are read after a further frame.
    Frames(1);

    EXPECT_EQ(speedObject.ActiveSelf(), dev);
    EXPECT_FLOAT_EQ(mover.Options.MoveSpeed, dev ? 10.0f : 9.8f);
    const std::vector<std::string> expected =
        dev ? std::vector<std::string>{"ADD_MONEY 1000", "ADD_GEM 10"} : std::vector<std::string>{};
    EXPECT_EQ(bus, expected);
    EXPECT_EQ(AdsHelper::RewardedVideo::IsOnSkippedCheat(), dev);
    EXPECT_EQ(Store().GetInt("cheatEnableInter"), dev ? 1 : 0);  // three flips
    EXPECT_EQ(control.ActiveSelf(), false);                      // two flips
    if (dev) {
      EXPECT_EQ(panel.btnCheatAdsRV->GetGameObject()
                    .GetTransform()
                    .GetChild(0)
                    .GetGameObject()
                    .GetComponent<engine::ui::Text>()
                    ->GetText(),
                "Skip Ads RV: ON");
      EXPECT_EQ(speed.txtSpeedCur->GetText(), "10");
    }
  }
}

// Every cheat entry point in one table: in a release build none changes the money, gems, zone flags,
// speed, stored switches or ad skips; in a development build each changes what it is for.
TEST_F(SmallPanelsTest, EveryCheatEntryPointIsInertInAReleaseBuildAndWorksInADevelopmentOne) {
  // Plain pointers into the objects of one round. A new Rig is filled for each entry, and the
  // pointers are not used once the next restart has begun.
  struct Rig {
    UIManager* display = nullptr;
    ManagerPanelCheat* panel = nullptr;
    BtnCheatSpeed* speed = nullptr;
    PlayerMover* mover = nullptr;
    Systems::Bootstrap* bootstrap = nullptr;
  };
  // The action takes the rig as an argument, so the table can be written once, before any rig
  // exists.
  struct Entry {
    const char* name;
    std::function<void(Rig&)> run;
  };
  // Holds the key down over a frame and calls Cheat while it is still down. The release afterwards
  // keeps the key from counting in the next entry.
  const auto pressed = [this](engine::input::Key key, PlayerMover& mover) {
    engine::input::Input::Current().GetKeyboard().SetKey(key, true);
    Frames(1);
    mover.Cheat();
    engine::input::Input::Current().GetKeyboard().SetKey(key, false);
  };
  // Fourteen entries in two modes give 28 rounds. A new cheat belongs here, and if it acts on
  // something else, that has to be added to the state tuple below, or its development round fails.
  const Entry entries[] = {
      {"panel: skip interstitials", [](Rig& rig) { rig.panel->btnCheatAdsInter->OnClick.Invoke(); }},
      {"panel: skip rewarded ads", [](Rig& rig) { rig.panel->btnCheatAdsRV->OnClick.Invoke(); }},
      {"panel: show the controls", [](Rig& rig) { rig.panel->btnOpenCheat->OnClick.Invoke(); }},
      {"panel: open every zone", [](Rig& rig) { rig.panel->btnOpenAll->OnClick.Invoke(); }},
      {"panel: stored switches",
       [this](Rig& rig) {
         // The panel is switched off before the value is written and on again after it, since it
         // reads its stored switches when enabled.
         rig.panel->GetGameObject().SetActive(false);
         Store().SetInt(ManagerPanelCheat::kKeyRV, 1);  // the panel reads it when enabled
         rig.panel->GetGameObject().SetActive(true);
       }},
      {"speed button: faster", [](Rig& rig) { rig.speed->OnClickAddSpeed(); }},
      {"speed button: slower", [](Rig& rig) { rig.speed->OnClickAddReduce(); }},
      {"display: money", [](Rig& rig) { rig.display->CheatMoney(); }},
      {"display: gems", [](Rig& rig) { rig.display->CheatGem(); }},
      {"zones: open all", [](Rig& rig) { rig.bootstrap->CheatOpenZone(); }},
      {"walker: faster", [](Rig& rig) { rig.mover->AddSpeed(); }},
      {"walker: slower", [](Rig& rig) { rig.mover->ReduceSpeed(); }},
      {"walker: key D", [&pressed](Rig& rig) { pressed(engine::input::Key::D, *rig.mover); }},
      {"walker: key S", [&pressed](Rig& rig) { pressed(engine::input::Key::S, *rig.mover); }},
  };
  for (const bool dev : {false, true}) {
    for (const Entry& entry : entries) {
      SCOPED_TRACE(std::string(dev ? "development: " : "release: ") + entry.name);
      RestartFigureRun();
      // Clears the switches and flags that an earlier entry stored; otherwise the panel would read
      // them on being enabled and start from another state.
      Store().DeleteAll();
      Velmorant::BuildTools::BuildSetting values;
      values._dev = dev;
      Velmorant::BuildTools::BuildSetting::Apply(values);
      int32_t bus = 0;
      // Counts the events in addition to the balances below, so a cheat that just announces an
      // amount is noticed even if no balance moves.
      for (const char* id : {"ADD_MONEY", "ADD_GEM"})
        vn::corelib::KEvent::AddListener(id, engine::Action<int32_t, bool>([&bus](int32_t, bool) { ++bus; }));
      Rig rig;
      auto& systems = engine::GameObject::Create("Systems");
      auto& save = systems.AddComponent<SaveSystem>();
      // The save system is initialized before Game and Bootstrap are added to the same object.
      save.Initialize();
      systems.AddComponent<Game>();
      rig.bootstrap = &systems.AddComponent<Systems::Bootstrap>();
      rig.display = &engine::GameObject::Create("UI").AddComponent<UIManager>();
      Player& player = MakePlayer();
      rig.mover = &player.GetGameObject().AddComponent<PlayerMover>();
      // A speed between the extremes, so both the faster and the slower entries can move it.
      rig.mover->Options.MoveSpeed = 5.0f;
      auto& panelObject = engine::GameObject::Create("PanelCheat");
      panelObject.SetActive(false);
      rig.panel = &panelObject.AddComponent<ManagerPanelCheat>();
      // Walks over pointers to the four button fields, so that the loop assigns the fields
      // themselves and not copies.
      for (auto* button : {&rig.panel->btnCheatAdsInter, &rig.panel->btnCheatAdsRV, &rig.panel->btnOpenCheat,
                           &rig.panel->btnOpenAll}) {
        auto& object = engine::GameObject::Create("Button");
        engine::GameObject::Create("Text").GetTransform().SetParent(&object.GetTransform());
        object.GetTransform().GetChild(0).GetGameObject().AddComponent<engine::ui::Text>();
        *button = engine::Ref<engine::ui::Button>(&object.AddComponent<engine::ui::Button>());
      }
      auto& control = engine::GameObject::Create("Control");
      control.SetActive(false);
      rig.panel->listBtnCheat.emplace_back(control);
      auto& speedObject = engine::GameObject::Create("BtnCheatSpeed");
      speedObject.SetActive(false);
      rig.speed = &speedObject.AddComponent<BtnCheatSpeed>();
      rig.speed->_playerRef = engine::Ref<Player>(&player);
      rig.speed->txtSpeedCur = engine::Ref<engine::ui::Text>(&speedObject.AddComponent<engine::ui::Text>());
      // Both objects are switched on after their references are set; in a release build they
      // switch themselves off again.
      panelObject.SetActive(true);
      speedObject.SetActive(true);
      // Lets the start-up work finish before the first snapshot, so that it is not taken for an
      // effect of the entry.
      Frames(1);
      // Reads everything anew at each call, as the captures are references. The stored flags give
      // 0 when absent, which is what DeleteAll leaves them with.
      const auto state = [&] {
        return std::tuple{bus,
                          money->Value(),
                          gem->Value(),
                          rig.mover->Options.MoveSpeed,
                          Store().GetInt("TakeMoneyFreeFirst0"),
                          Store().GetInt(ManagerPanelCheat::kKeyInter),
                          control.ActiveSelf(),
                          AdsHelper::RewardedVideo::IsOnSkippedCheat(),
                          AdsHelper::Interstitial::IsOnSkippedCheat()};
      };
      const auto before = state();
      // The entry runs between two snapshots, with one frame after it for effects that come late.
      // Any element that differs counts as a change; the exact amounts are the matter of the test
      // above.
      entry.run(rig);
      Frames(1);
      const bool changed = state() != before;
      // Checks both directions: a change in a release build fails, and so does an entry that has
      // no effect in a development build.
      EXPECT_EQ(changed, dev);
    }
  }
}

}  // namespace
}  // namespace Kestrolane
