/*
 * Checks that raw device state is latched once per frame, before Update, along with screen sizes
 * and action messages. Tests set the state of the touch, mouse or keyboard, then step the runtime
 * so that it becomes the frame's input. A probe behaviour records what its own Update sees, which
 * proves the order of latching and updating. Screen sizes and PlayerInput messages take effect at
 * once, with no step between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/IInputActionReceiver.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"
#include "engine/world/camera/Screen.h"
#include "tests/support/RuntimeTest.h"

namespace engine::input {
namespace {

using ::testing::ElementsAre;

// Records in Update what the frame's input says.
class InputProbe : public Behaviour {
 public:
  // One entry per frame: the touch phases, then x as a whole number, then the keys newly pressed.
  std::vector<std::string> frames;

 protected:
  void Update() override {
    Input& input = Input::Current();
    const Pointer& touch = input.GetTouchscreen().PrimaryTouch();
    std::string seen;
    if (touch.WasPressedThisFrame()) seen += "down ";
    if (touch.IsPressed()) seen += "held ";
    if (touch.WasReleasedThisFrame()) seen += "up ";
    seen += std::to_string(static_cast<int>(touch.Position().x));
    for (Key key : {Key::C, Key::S}) {
      if (input.GetKeyboard().WasPressedThisFrame(key)) seen += key == Key::C ? " C" : " S";
    }
    frames.push_back(seen);
  }
};

class InputTest : public engine::testing::RuntimeTest {
 protected:
  InputTest() : input(Input::Current()), touch(input.GetTouchscreen().PrimaryTouch()) {
    probe = &GameObject::Create("probe").AddComponent<InputProbe>();
    // One frame is run and its record dropped, so the first entry belongs to the first frame a
    // test steps itself.
    StepFrames(1);
    probe->frames.clear();
  }

  // Must stay declared before touch, whose initialiser reads it; members are initialised in
  // declaration order.
  Input& input;
  Pointer& touch;
  InputProbe* probe = nullptr;
};

TEST_F(InputTest, TouchAndKeysAreLatchedOncePerFrameBeforeUpdate) {
  input.SetTouchscreenPresent(true);
  touch.Set(true, {10, 0});
  input.GetKeyboard().SetKey(Key::C, true);
  StepFrames(1);
  touch.Set(true, {30, 0});
  input.GetKeyboard().SetKey(Key::S, true);
  StepFrames(1);
  touch.Set(false, {30, 0});
  input.GetKeyboard().SetKey(Key::C, false);
  StepFrames(2);
  input.GetKeyboard().SetKey(Key::C, true);
  StepFrames(1);
  // C is reported again in the fifth frame because it was let go in the third, while S stays down
  // and is reported once. The fourth frame has no touch phase but keeps the last position.
  EXPECT_THAT(probe->frames, ElementsAre("down held 10 C", "held 30 S", "up 30", "30", "30 C"));
  EXPECT_EQ(touch.Delta(), (Vector2{0, 0}));
  EXPECT_TRUE(input.GetKeyboard()[Key::S].IsPressed());
}

TEST_F(InputTest, WithoutATouchScreenTheTouchNeverPresses) {
  EXPECT_FALSE(input.TouchscreenPresent());
  touch.Set(true, {50, 0});
  input.GetTouchscreen().SetTouchCount(3);
  StepFrames(1);
  EXPECT_FALSE(touch.IsPressed());
  EXPECT_EQ(input.GetTouchscreen().TouchCount(), 0);

  input.SetTouchscreenPresent(true);
  // The touch is set again once the screen is present, so the result does not rest on what was set
  // without one.
  touch.Set(true, {50, 0});
  input.GetTouchscreen().SetTouchCount(3);
  StepFrames(1);
  EXPECT_TRUE(touch.WasPressedThisFrame());
  EXPECT_EQ(input.GetTouchscreen().TouchCount(), 3);
}

TEST_F(InputTest, TheMouseIsLatchedLikeATouch) {
  input.Mouse().Set(true, {5, 6});
  StepFrames(1);
  EXPECT_TRUE(input.Mouse().WasPressedThisFrame());
  input.Mouse().Set(true, {8, 10});
  StepFrames(1);
  // The delta is the difference of two latched positions: (8, 10) - (5, 6).
  EXPECT_EQ(input.Mouse().Delta(), (Vector2{3, 4}));
  EXPECT_FALSE(input.Mouse().WasPressedThisFrame());
}

TEST_F(InputTest, TheScreenHasWholePixelSizes) {
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  Screen::SetResolution(1170, 2532);
  EXPECT_EQ(Screen::Width() / 2, 585);
  // A zero width is refused: the earlier 1170 stays and one error is logged.
  Screen::SetResolution(0, 100);
  EXPECT_EQ(Screen::Width(), 1170);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

class ActionRecorder : public Behaviour, public IInputActionReceiver {
 public:
  void OnInputAction(std::string_view action, const InputValue& value) override {
    Vector2 v = value.GetVector2();
    // A pressed button read as a vector gives (1, 0), hence "on 1,0" for Sprint.
    received.push_back(std::string(action) + (value.IsPressed() ? " on " : " off ") +
                       std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)));
  }
  std::vector<std::string> received;
};

TEST_F(InputTest, PlayerInputSendsActionMessagesToTheReceiversOfItsObject) {
  GameObject& player = GameObject::Create("player");
  auto& sender = player.AddComponent<PlayerInput>();
  auto& first = player.AddComponent<ActionRecorder>();
  auto& second = player.AddComponent<ActionRecorder>();
  sender.Send("Move", InputValue::Vector({1, -1}));
  // A disabled receiver is skipped while its neighbour still gets the message; a disabled sender,
  // further down, sends to neither.
  second.SetEnabled(false);
  sender.Send("Sprint", InputValue::Button(true));
  sender.SetEnabled(false);
  sender.Send("Jump", InputValue::Button(true));
  EXPECT_THAT(first.received, ElementsAre("Move on 1,-1", "Sprint on 1,0"));
  EXPECT_THAT(second.received, ElementsAre("Move on 1,-1"));
  EXPECT_FALSE(InputValue::Button(false).IsPressed());

  input.SetCursorLocked(true);  // recorded only
  EXPECT_TRUE(input.CursorLocked());
}

}  // namespace
}  // namespace engine::input
