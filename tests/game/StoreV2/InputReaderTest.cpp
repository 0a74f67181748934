/*
 * Opens small scenes written as JSON and follows input from its source to the shared variables,
 * and events from their dispatch to the methods they call. The stick is carried over when a frame
 * runs, while messages sent through PlayerInput and changes of the enable variable act at once.
 * The tests read the variables through the same asset paths that the scenes name. The last two
 * tests cover event listeners, including action entries that make a scene fail to open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/EditorMethods.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "game/StoreV2/InputReader.h"
#include "game/StoreV2/KEventListener.h"
#include "game/StoreV2/TweenInitializer.h"
#include "packages/tween/TweenManager.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using engine::Vector2;
using engine::input::InputValue;

// The fly-in effect an event listener plays.
class FlyInProbe : public engine::Behaviour {
 public:
  int Plays = 0;
  void Play() { ++Plays; }
  // Empty because the probe has no fields that a scene could fill.
  template <class V>
  void VisitFields(V&) {}
};

class InputReaderTest : public testing::GameTest {
 protected:
  // Scenes name the probe and its method as plain strings, so both are registered before a scene
  // is opened. input_enable is the one variable with an initial value, so input starts enabled.
  InputReaderTest() {
    engine::ComponentTypes::Register<FlyInProbe>("FlyInProbe");
    engine::EditorMethods::Register<FlyInProbe>("Play", &FlyInProbe::Play);
    WriteVariable("input_move", "Vector2", "move");
    WriteVariable("look", "Vector2", "look");
    WriteVariable("jump", "Bool", "jump");
    WriteVariable("input_sprint", "Bool", "sprint");
    WriteVariable("input_enable", "Bool", "enable", R"(, "initial": true)");
  }

  // Works because loading a path gives the very variable the scene refers to; with a separate copy
  // the tests would watch the wrong object. A wrong T throws std::bad_cast.
  template <class T>
  T& Variable(const std::string& name) {
    return dynamic_cast<T&>(*engine::Resources::Load<sharedvars::SharedAssetFile>("assets/" + name)->asset);
  }
  // The index follows the order of "objects" in the scene JSON, so moving an entry there changes
  // what a test gets.
  engine::GameObject& Root(size_t i) { return runtime->Scenes().ActiveScene().Root(i).GetGameObject(); }
};

TEST_F(InputReaderTest, TheStickDrivesTheMoveWhileInputIsEnabled) {
  Write("scenes/Store0.scene.json", R"({
    "assets": [{"id": 10, "path": "assets/input_move"}, {"id": 11, "path": "assets/look"},
               {"id": 12, "path": "assets/jump"}, {"id": 13, "path": "assets/input_sprint"},
               {"id": 14, "path": "assets/input_enable"}],
    "objects": [
      {"id": 1, "name": "Joystick", "components": [{"type": "Joystick", "fields": {"Radius": 80}}]},
      {"name": "Input", "components": [{"type": "InputReader", "fields": {
        "joystick": {"ref": 1}, "move": {"ref": 10}, "look": {"ref": 11}, "jump": {"ref": 12},
        "sprint": {"ref": 13}, "inputEnable": {"ref": 14}}}]}
    ]})");
  ASSERT_TRUE(OpenScene("scenes/Store0"));
  auto& stick = *Root(0).GetComponent<joystick::Joystick>();
  auto& move = Variable<sharedvars::ScriptableVector2>("input_move");
  auto& enable = Variable<sharedvars::ScriptableBool>("input_enable");
  EXPECT_EQ(stick.Radius(), 80.0f);

  stick.SetDirection({0.5f, 0.0f});
  // The direction reaches the variable when a frame runs, not in SetDirection.
  StepFrames(1);
  EXPECT_EQ(move.Value(), Vector2(0.5f, 0.0f));

  // No frame passes between this call and the checks: the change itself zeroes the move, switches
  // the joystick object off and lets go of the stick.
  enable.SetValue(false);
  EXPECT_EQ(move.Value(), Vector2(0.0f, 0.0f));
  EXPECT_FALSE(Root(0).ActiveSelf());
  EXPECT_FALSE(stick.IsHeld());
  // A further frame shows that the old 0.5 is not written back while input is off.
  StepFrames(1);
  EXPECT_EQ(move.Value(), Vector2(0.0f, 0.0f));

  enable.SetValue(true);
  EXPECT_TRUE(Root(0).ActiveSelf());
  stick.SetDirection({0.0f, 1.0f});
  // Still zero, because enabling input does not carry the stick over by itself; the next frame
  // does.
  EXPECT_EQ(move.Value(), Vector2(0.0f, 0.0f));
  StepFrames(1);
  EXPECT_EQ(move.Value(), Vector2(0.0f, 1.0f));
}

TEST_F(InputReaderTest, InputMessagesSetTheirVariables) {
  Write("scenes/Store0.scene.json", R"({
    "assets": [{"id": 10, "path": "assets/input_move"}, {"id": 11, "path": "assets/look"},
               {"id": 12, "path": "assets/jump"}, {"id": 13, "path": "assets/input_sprint"}],
    "objects": [{"name": "Input", "components": [{"type": "InputReader", "fields": {
        "move": {"ref": 10}, "look": {"ref": 11}, "jump": {"ref": 12}, "sprint": {"ref": 13}}}]}]})");
  // This scene binds neither a joystick nor inputEnable, so the messages have to work without
  // them.
  ASSERT_TRUE(OpenScene("scenes/Store0"));
  auto& reader = *Root(0).GetComponent<InputReader>();
  // Added to the reader's own object, which is where the messages have to arrive.
  auto& input = Root(0).AddComponent<engine::input::PlayerInput>();

  input.Send("Move", InputValue::Vector({0.25f, -1.0f}));
  input.Send("Look", InputValue::Vector({3.0f, 4.0f}));
  input.Send("Jump", InputValue::Button(true));
  input.Send("Sprint", InputValue::Button(true));
  EXPECT_EQ(Variable<sharedvars::ScriptableVector2>("input_move").Value(), Vector2(0.25f, -1.0f));
  EXPECT_EQ(Variable<sharedvars::ScriptableVector2>("look").Value(), Vector2(3.0f, 4.0f));
  EXPECT_TRUE(Variable<sharedvars::ScriptableBool>("jump").Value());
  EXPECT_TRUE(Variable<sharedvars::ScriptableBool>("input_sprint").Value());

  // This switch holds back Look alone: the variable keeps (3, 4) although (1, 1) is sent, while
  // the released Sprint still gets through.
  reader.cursorInputForLook = false;
  input.Send("Look", InputValue::Vector({1.0f, 1.0f}));
  input.Send("Sprint", InputValue::Button(false));
  EXPECT_EQ(Variable<sharedvars::ScriptableVector2>("look").Value(), Vector2(3.0f, 4.0f));
  EXPECT_FALSE(Variable<sharedvars::ScriptableBool>("input_sprint").Value());
}

TEST_F(InputReaderTest, AnEventListenerRunsItsActionsOnlyWhileEnabled) {
  Write("scenes/Store0.scene.json", R"({"objects": [
      {"id": 1, "name": "MoneyFx", "components": [{"type": "FlyInProbe"}]},
      {"name": "Listener", "components": [{"type": "KEventListener", "fields": {"eventName": "TRIGGER_MONEY_FX",
        "onEventHandler": [{"target": {"ref": 1}, "method": "Play"}, {"target": {"ref": 1}, "method": "Play"}]}}]},
      {"name": "Tweens", "components": [{"type": "TweenInitializer", "fields": {"_maxTweenerCapacity": 500}}]}
    ]})");
  ASSERT_TRUE(OpenScene("scenes/Store0"));
  auto& fx = *Root(0).GetComponent<FlyInProbe>();
  auto& listener = *Root(1).GetComponent<KEventListener>();

  // The handler lists Play twice, so one matching event counts 2, and the gem event adds nothing.
  // The event sent while the listener is off is not made up for later, so the count goes 2, 2, 4.
  vn::corelib::KEvent::Dispatch("TRIGGER_MONEY_FX");
  vn::corelib::KEvent::Dispatch("TRIGGER_GEM_FX");
  EXPECT_EQ(fx.Plays, 2);

  listener.SetEnabled(false);
  vn::corelib::KEvent::Dispatch("TRIGGER_MONEY_FX");
  EXPECT_EQ(fx.Plays, 2);
  listener.SetEnabled(true);
  vn::corelib::KEvent::Dispatch("TRIGGER_MONEY_FX");
  EXPECT_EQ(fx.Plays, 4);

  EXPECT_EQ(tween::TweenManager::Current().TweenCapacity(), 500);
  // The scene sets only the tweener capacity; 50 is what the sequences get without a field of
  // their own.
  EXPECT_EQ(tween::TweenManager::Current().SequenceCapacity(), 50);
}

TEST_F(InputReaderTest, AnActionNamingAnUnknownMethodOrAComponentIsRefused) {
  // The first entry names a method that was not registered. The second points at the component's
  // id 2 instead of the object's id 1.
  for (const std::string call :
       {R"({"target": {"ref": 1}, "method": "Explode"})", R"({"target": {"ref": 2}, "method": "Play"})"}) {
    SCOPED_TRACE(call);
    log.Clear();
    Write("scenes/Store0.scene.json", R"({"objects": [
        {"id": 1, "name": "MoneyFx", "components": [{"id": 2, "type": "FlyInProbe"}]},
        {"name": "Listener", "components": [{"type": "KEventListener", "fields": {"onEventHandler": [)" +
                                          call + "]}}]}]}");
    // Both rounds write to the same path, so the content of the round before must not be served
    // again.
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(OpenScene("scenes/Store0"));
    const auto errors = Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The closing quote is left out so that the reported field path may go on after the index.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("field 'onEventHandler[0]"));
  }
}

}  // namespace
}  // namespace Kestrolane
