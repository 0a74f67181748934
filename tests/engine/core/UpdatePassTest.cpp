#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Records its per-frame hook and runs an optional action from it.
class Ticker : public Behaviour {
 public:
  Ticker(std::vector<std::string>& trace, std::string label) : _trace(trace), _label(std::move(label)) {}
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    _trace.push_back(_label);
    if (onUpdate) onUpdate();
  }

 private:
  std::vector<std::string>& _trace;
  std::string _label;
};

// Overrides only the after-update hook.
class LateOnly : public Behaviour {
 public:
  explicit LateOnly(std::vector<std::string>& trace) : _trace(trace) {}

 protected:
  void LateUpdate() override { _trace.push_back("late"); }

 private:
  std::vector<std::string>& _trace;
};

class Early : public Ticker {
 public:
  static constexpr int32_t kScriptOrder = -10;
  using Ticker::Ticker;
};

class UpdatePasses : public testing::RuntimeTest {
 protected:
  Ticker& Add(const std::string& label) {
    return GameObject::Create(label).AddComponent<Ticker>(trace, label);
  }

  std::vector<std::string> Frame() {
    trace.clear();
    runtime.Step();
    return trace;
  }

  std::vector<std::string> trace;
};

TEST_F(UpdatePasses, DisableDestroyAndEnableKeepScriptAndCreationOrder) {
  Ticker& a = Add("a");
  Ticker& b = Add("b");
  Ticker& c = Add("c");
  GameObject::Create("e").AddComponent<Early>(trace, "e");
  EXPECT_THAT(Frame(), ElementsAre("e", "a", "b", "c"));

  a.SetEnabled(false);
  c.GetGameObject().SetActive(false);
  EXPECT_THAT(Frame(), ElementsAre("e", "b"));

  // Back in their places, not at the end.
  c.GetGameObject().SetActive(true);
  a.SetEnabled(true);
  EXPECT_THAT(Frame(), ElementsAre("e", "a", "b", "c"));

  Object::Destroy(b);
  // Marked for destruction: out of the passes at once, gone at the frame's end.
  EXPECT_THAT(Frame(), ElementsAre("e", "a", "c"));
  EXPECT_THAT(Frame(), ElementsAre("e", "a", "c"));
}

TEST_F(UpdatePasses, EditsDuringThePassFollowTheRunOrder) {
  Ticker& a = Add("a");
  Ticker& b = Add("b");
  Ticker& c = Add("c");
  Ticker& d = Add("d");
  Frame();
  a.SetEnabled(false);
  d.SetEnabled(false);
  // b re-enables one before it (next frame) and one after it (this frame), and disables c.
  b.onUpdate = [&] {
    a.SetEnabled(true);
    d.SetEnabled(true);
    c.SetEnabled(false);
    b.onUpdate = nullptr;
  };
  EXPECT_THAT(Frame(), ElementsAre("b", "d"));
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "d"));
}

TEST_F(UpdatePasses, AComponentThatDisablesAndReenablesItselfTicksOnce) {
  Ticker& a = Add("a");
  Add("b");
  Frame();
  a.onUpdate = [&] {
    a.SetEnabled(false);
    a.SetEnabled(true);
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
}

TEST_F(UpdatePasses, AComponentRunsOnlyTheHooksItsTypeOverrides) {
  GameObject& object = GameObject::Create("o");
  object.AddComponent<LateOnly>(trace);
  Add("a");
  EXPECT_THAT(Frame(), ElementsAre("a", "late"));
  object.SetActive(false);
  EXPECT_THAT(Frame(), ElementsAre("a"));
  object.SetActive(true);
  EXPECT_THAT(Frame(), ElementsAre("a", "late"));
}

TEST_F(UpdatePasses, AComponentDestroyedDuringThePassBeforeItsTurnDoesNotTick) {
  Ticker& a = Add("a");
  Ticker& b = Add("b");
  Add("c");
  Frame();
  a.onUpdate = [&] {
    Object::DestroyImmediate(&b.GetGameObject());
    a.onUpdate = nullptr;
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "c"));
  EXPECT_THAT(Frame(), ElementsAre("a", "c"));
}

// The handler around the pass resumes it after the component that threw, from where that component
// stands once its own enrolments have moved the list.
TEST_F(UpdatePasses, AHookThatEnrolsOthersAndThrowsIsLoggedAndThePassGoesOn) {
  Ticker& a = Add("a");
  Ticker& b = Add("b");
  Ticker& c = Add("c");
  Ticker& d = Add("d");
  Frame();
  a.SetEnabled(false);
  d.SetEnabled(false);
  b.onUpdate = [&] {
    a.SetEnabled(true);  // before b: next frame
    d.SetEnabled(true);  // after b: this frame
    b.onUpdate = nullptr;
    throw std::runtime_error("stock count lost");
  };
  EXPECT_THAT(Frame(), ElementsAre("b", "c", "d"));
  EXPECT_THAT(log.Messages(LogLevel::Exception), ElementsAre("stock count lost"));
  EXPECT_THAT(log.Entries()[0].stack, ::testing::HasSubstr("Update on 'b'"));
  c.onUpdate = [&] { throw std::runtime_error("again"); };
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "c", "d"));
}

}  // namespace
}  // namespace engine
