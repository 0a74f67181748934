/*
 * Checks the kit's interface widgets: progress bars, the buy button, the resource counter, the
 * panel opener, the link button and the billboard. Most tests build a widget on bare objects, step
 * one frame so that it sets itself up, then call its methods or invoke a button's click and read
 * the text, image or rectangle it changed. The last two tests make the same incomplete widgets
 * twice, once with the default settings and once with warnings turned on. Only the second run may
 * log what is missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/kit/UI/ButtonInteractive.h"
#include "game/kit/UI/ButtonLink.h"
#include "game/kit/UI/FollowCamera.h"
#include "game/kit/UI/PanelOpener.h"
#include "game/kit/UI/ProgressBar.h"
#include "game/kit/UI/ResourceCounter.h"
#include "game/kit/UI/ShopPanel.h"
#include "tests/game/kit/KitFixture.h"

namespace Kestrolane {
namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;

// Adds a ready-made progress bar to the kit fixture. The tests still have to step a frame before
// they use the bar.
class KitWidgetsTest : public testing::KitTest {
 protected:
  // A bar whose line is its own image of `type`, with a label.
  ProgressBar& MakeBar(Image::Type type, const std::string& format = "") {
    GameObject& object = GameObject::Create("Bar");
    object.AddComponent<engine::ui::RectTransform>();
    object.AddComponent<Image>().SetType(type);
    auto& bar = object.AddComponent<ProgressBar>();
    bar._useText = true;
    bar._text = engine::Ref<Text>(Make<Text>("Label"));
    // An empty format leaves the bar's built-in one in place, which shows 3 as "3text".
    if (!format.empty()) bar._textFormat = format;
    return bar;
  }
};

TEST_F(KitWidgetsTest, AFillBarFillsByRatioAndFormatsWholeValues) {
  ProgressBar& health = MakeBar(Image::Type::Filled, "{0}/{1}");
  health._isHealthBar = true;
  Frames(1);
  // The label drops the fraction, 7.9 to 7, while the fill keeps it: 7.9 / 10 = 0.79.
  health.SetProgress(7.9f, 10);
  EXPECT_EQ(health._text->GetText(), "7/10");
  EXPECT_NEAR(health._image->FillAmount(), 0.79f, 1e-6f);

  ProgressBar& plain = MakeBar(Image::Type::Filled);
  Frames(1);
  plain.SetProgress(3, 10);
  EXPECT_EQ(plain._text->GetText(), "3text");
  // Turning the text off does not touch the label by itself; the next SetProgress clears it.
  plain._useText = false;
  plain.SetProgress(4, 10);
  EXPECT_EQ(plain._text->GetText(), "");

  // Showing or hiding resets the bar; a maximum of 0 draws nothing rather than a division by it.
  health.HideElement();
  EXPECT_EQ(health._image->FillAmount(), 0.0f);
  EXPECT_EQ(health._text->GetText(), "");
  // The label still shows both numbers, 3/0, although the fill stays at 0.
  health.SetProgress(3, 0);
  EXPECT_EQ(health._image->FillAmount(), 0.0f);
  EXPECT_EQ(health._text->GetText(), "3/0");
}

TEST_F(KitWidgetsTest, AWidthBarShowsItsValueThroughItsRightOffset) {
  GameObject& frame = GameObject::Create("Frame");
  auto& outer = frame.AddComponent<engine::ui::RectTransform>();
  // The frame is 200 wide, and all the widths below follow from that.
  outer.SetSizeDelta({200, 20});
  GameObject& line = Child("Line", &frame);
  auto& lineRect = line.AddComponent<engine::ui::RectTransform>();
  // Anchors from 0 to 1 stretch the line over its frame, so its width is 200 plus whatever its
  // right offset takes away.
  lineRect.SetAnchorMin({0, 0});
  lineRect.SetAnchorMax({1, 1});
  lineRect.SetSizeDelta({0, 0});
  lineRect.SetOffsetMax({-40, 0});  // the bar sets its right offset to zero first
  line.AddComponent<Image>();
  auto& bar = line.AddComponent<ProgressBar>();
  Frames(1);
  EXPECT_FLOAT_EQ(lineRect.GetRect().width, 200.0f) << "drawn at its full value 1 of 1";
  // A quarter of 200 is 50, so the right edge moves in by the other 150.
  bar.SetProgress(1, 4);
  EXPECT_FLOAT_EQ(lineRect.OffsetMax().x, -150.0f);
  EXPECT_FLOAT_EQ(lineRect.GetRect().width, 50.0f);
  EXPECT_FLOAT_EQ(bar._image->FillAmount(), 1.0f) << "a Simple line is not drawn by its fill";
}

TEST_F(KitWidgetsTest, TheEditorHooksClampTheValues) {
  ProgressBar& bar = MakeBar(Image::Type::Filled, "{0}/{1}");
  bar._isHealthBar = true;
  Frames(1);
  struct Case {
    float max;
    float value;
    float expectedMax;
    float expectedValue;
    const char* label;
  };
  // The cases cover a value above its maximum, a negative maximum, which becomes 0 and takes the
  // value down with it, and a maximum beyond the range of a 32-bit integer. As a float, 2147483647
  // is stored as 2147483648, yet the label has to read 2147483647.
  for (const Case& c : {Case{10, 12, 10, 10, "10/10"}, Case{-4, 3, 0, 0, "0/0"},
                        Case{5e9f, 7, 2147483647.0f, 7, "7/2147483647"}}) {
    // The fields are written directly, as an editor would, so only the hooks can bring them into
    // range. The maximum's hook runs first, and the value is then held to a maximum that is
    // already valid.
    bar._maxValue = c.max;
    bar._value = c.value;
    bar.OnMaxValueChanged();
    bar.OnValueChanged();
    EXPECT_EQ(bar._maxValue, c.expectedMax) << c.max;
    EXPECT_EQ(bar._value, c.expectedValue) << c.max;
    EXPECT_EQ(bar._text->GetText(), c.label);
  }
}

TEST_F(KitWidgetsTest, AButtonLeftVisualFreeKeepsItsStateButStillTakesTheMaxSprite) {
  GameObject& object = GameObject::Create("Buy");
  auto& button = object.AddComponent<engine::ui::Button>();
  auto& background = object.AddComponent<Image>();
  auto& interactive = object.AddComponent<ButtonInteractive>();
  interactive._text = engine::Ref<Text>(Make<Text>("Label"));
  interactive._resourceIcon = engine::Ref<Image>(Make<Image>("Icon"));
  interactive._colorDefault = {1, 1, 1, 1};
  interactive._colorDisable = {0.5f, 0.5f, 0.5f, 1};

  // One call switches the button and recolours both the label and the icon. No frame is needed for
  // it to take effect.
  interactive.SetEnableButton(false);
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(interactive._text->GetColor(), interactive._colorDisable);
  EXPECT_EQ(interactive._resourceIcon->GetColor(), interactive._colorDisable);
  interactive.SetEnableButton(true);
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(interactive._text->GetColor(), interactive._colorDefault);

  // From here on the enable, text and icon calls are ignored, so the button stays as the last call
  // left it: enabled, with its icon showing.
  interactive.isNotUseVisual = true;
  interactive.SetEnableButton(false);
  interactive.SetText("MAX");
  interactive.HideIcon();
  EXPECT_TRUE(button.Interactable());
  // The label was never given a text before the flag was set, so an empty string means that "MAX"
  // was not written.
  EXPECT_EQ(interactive._text->GetText(), "");
  EXPECT_TRUE(interactive._resourceIcon->GetGameObject().ActiveSelf());
  engine::ui::Sprite max;
  max.name = "Max";
  // The sprite for the maximum goes to the button's own image even with the flag set.
  interactive.SetImageMax(max);
  EXPECT_EQ(background.GetSprite().name, "Max");
}

TEST_F(KitWidgetsTest, ACounterShowsNoNegativeAmount) {
  auto& counter = Make<ResourceCounter>("Counter");
  counter._text = engine::Ref<Text>(Make<Text>("Amount"));
  counter.SetValue(-5);
  EXPECT_EQ(counter._text->GetText(), "0");
  counter.SetValue(120);
  EXPECT_EQ(counter._text->GetText(), "120");
  counter._image = engine::Ref<Image>(Make<Image>("Icon"));
  counter._icon.name = "Coin";
  // Assigning the icon field alone does not change the image; this hook copies the sprite over.
  counter.OnIconChanged();
  EXPECT_EQ(counter._image->GetSprite().name, "Coin");
}

TEST_F(KitWidgetsTest, ThePanelOpenerTogglesItsPanelAndFiresTheTriggersItNames) {
  using Type = engine::AnimatorControllerParameterType;
  // The second pass names no hide trigger, to show that the panel still closes when there is
  // nothing to fire.
  for (const std::string hideName : {"Hide", ""}) {
    auto& panel = Make<ShopPanel>("Shop");
    panel._close = engine::Ref<engine::ui::Button>(Make<engine::ui::Button>("Close"));
    GameObject& opener = GameObject::Create("Open");
    auto& button = opener.AddComponent<engine::ui::Button>();
    // The animator enters the state named after the trigger fired.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{.name = "Show", .type = Type::Trigger},
                              {.name = "Hide", .type = Type::Trigger}};
    for (const char* state : {"Idle", "Show", "Hide"}) {
      controller->states.emplace_back();
      controller->states.back().name = state;
    }
    // The transitions belong to the controller, not to one state, so Hide can be reached from Show
    // as well as Show from Idle.
    for (const char* trigger : {"Show", "Hide"}) {
      engine::AnimatorTransition transition;
      transition.to = trigger;
      transition.conditions.push_back({.parameter = trigger, .mode = engine::AnimatorCondition::Mode::If});
      controller->transitions.push_back(std::move(transition));
    }
    auto& animator = opener.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& toggle = opener.AddComponent<PanelOpener>();
    toggle._panel = engine::Ref<UIElement>(panel);
    toggle._useButtonAnimations = true;
    toggle._showPanelTriggerName = "Show";
    toggle._hidePanelTriggerName = hideName;
    // The opener needs this frame to set itself up before its button is clicked.
    Frames(1);

    button.OnClick.Invoke();
    // The animator acts on a trigger only when it is stepped, so the state is read after a frame.
    Frames(1);
    EXPECT_TRUE(panel.IsShowed());
    EXPECT_EQ(animator.CurrentStateName(), "Show");
    button.OnClick.Invoke();
    Frames(1);
    EXPECT_FALSE(panel.IsShowed());
    // With no hide trigger the animator stays in Show although the panel is hidden.
    EXPECT_EQ(animator.CurrentStateName(), hideName.empty() ? "Show" : "Hide") << hideName;

    // The shop's own close button hides it too.
    button.OnClick.Invoke();
    panel._close->OnClick.Invoke();
    EXPECT_FALSE(panel.IsShowed());
    // Both objects go before the next pass, which makes new ones under the same names.
    engine::Object::Destroy(panel.GetGameObject());
    engine::Object::Destroy(opener);
    Frames(1);
  }
}

TEST_F(KitWidgetsTest, TheLinkButtonOpensItsAddress) {
  GameObject& object = GameObject::Create("Rate");
  auto& button = object.AddComponent<engine::ui::Button>();
  object.AddComponent<ButtonLink>()._url = "https://example.org/rate";
  Frames(1);
  button.OnClick.Invoke();
  // The application records the addresses it was asked to open; comparing the whole list also
  // proves that one click opens just one.
  EXPECT_EQ(runtime->App().OpenedURLs(), std::vector<std::string>{"https://example.org/rate"});
}

TEST_F(KitWidgetsTest, ABillboardFacesTheWayTheMainCameraLooks) {
  GameObject& camera = GameObject::Create("Camera");
  // The billboard looks for the camera by this tag, so it has to be set before the first frame.
  camera.SetTag(engine::Camera::kMainCameraTag);
  camera.AddComponent<engine::Camera>();
  camera.GetTransform().SetEulerAngles({40, 30, 0});
  auto& billboard = Make<FollowCamera>("Bar");
  Frames(1);
  // The billboard copies the camera's direction rather than turning towards its position, so only
  // the forward vectors are compared.
  testing::ExpectNear(billboard.GetTransform().Forward(), camera.GetTransform().Forward(), 1e-5f);
}

// Every widget of the kit with a set-up check, made bare with the flags that make its checks apply,
// and no main camera for the billboard.
void MakeBareWidgets() {
  // Make is a public static of the fixture, which lets this free function use it outside a test
  // body.
  auto& bar = testing::KitTest::Make<ProgressBar>("Bar");
  bar._setImageManually = true;
  // Text is asked for but no label is assigned, which is what triggers the bar's second message.
  bar._useText = true;
  testing::KitTest::Make<ResourceCounter>("Counter");
  testing::KitTest::Make<ShopPanel>("Shop");
  testing::KitTest::Make<PanelOpener>("Opener");
  testing::KitTest::Make<FollowCamera>("Billboard");
}

// KitMessages keeps only messages that start with one of these, so other log output cannot disturb
// the two tests below. The array behind a namespace-scope initializer_list lives as long as the
// list itself.
const std::initializer_list<std::string> kWidgetPrefixes = {"Progress Bar:", "Resource Counter", "Shop Panel",
                                                            "Panel Opener", "FollowCamera"};

TEST_F(KitWidgetsTest, SetUpChecksAreSilentUnlessTheSettingsAskForWarnings) {
  MakeBareWidgets();
  Frames(1);
  // The same widgets produce eight messages in the next test, so an empty list here comes from the
  // setting and not from complete widgets.
  EXPECT_EQ(KitMessages(kWidgetPrefixes), std::vector<std::string>{});
}

TEST_F(KitWidgetsTest, SetUpChecksLogEachMissingPieceWhenTheSettingsAskForWarnings) {
  // The settings file has to be written before the widgets are made, since their checks run as
  // they set themselves up.
  ShowWarnings();
  MakeBareWidgets();
  Frames(1);
  // KitMessages returns warnings before errors, each in the order logged, so this list need not
  // follow the order in which the widgets were made. A widget reports every missing piece rather
  // than stopping at the first: the counter alone logs three.
  EXPECT_EQ(KitMessages(kWidgetPrefixes),
            (std::vector<std::string>{
                "FollowCamera: can't find camera. Are you sure the camera has a MainCamera tag?",
                "Progress Bar: progress line is null.",
                "Progress Bar: text is null.",
                "Resource Counter: counter text is null.",
                "Resource Counter: icon image is null.",
                "Resource Counter: icon sprite is null.",
                "Shop Panel: button close is null.",
                "Panel Opener: panel link is null.",
            }));
}

}  // namespace
}  // namespace Kestrolane
