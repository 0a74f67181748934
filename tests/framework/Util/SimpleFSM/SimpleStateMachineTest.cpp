#include "framework/Util/SimpleFSM/SimpleStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::SimpleFSM::SimpleState;
using Velmorant::Util::SimpleFSM::SimpleStateMachine;

class Host : public engine::Behaviour {};

std::vector<std::string> trace;

class Named : public SimpleState<int> {
 public:
  explicit Named(int key) : _key(key) {}
  int StateKey() const override { return _key; }
  std::function<void(Named&)> onStart, onFinish;
  engine::RoutineHandle handle;
  using SimpleState::ChangeState;
  using SimpleState::ReleaseCoroutine;
  using SimpleState::StartCoroutine;

 protected:
  void _Init(std::any) override { Note("init"); }
  void _Release() override {
    Note("release");
    ReleaseCoroutine(handle);
  }
  void _Start(int pre, std::any) override {
    Note("start<" + std::to_string(pre));
    if (onStart) std::exchange(onStart, nullptr)(*this);
  }
  void _Finish(int next) override {
    Note("finish>" + std::to_string(next));
    if (onFinish) std::exchange(onFinish, nullptr)(*this);
  }

 private:
  void Note(const std::string& what) { trace.push_back(std::to_string(_key) + what); }
  int _key;
};

class SimpleStateMachineTest : public engine::testing::RuntimeTest {
 protected:
  SimpleStateMachineTest() {
    trace.clear();
    for (int key : {1, 2, 3}) table[key] = states[key - 1] = std::make_shared<Named>(key);
    table[4] = nullptr;
    machine.Init(&table, &host);
  }
  Host& host = engine::GameObject::Create("host").AddComponent<Host>();
  std::shared_ptr<Named> states[3];
  SimpleStateMachine<int>::StateSet table;
  SimpleStateMachine<int> machine;
};

TEST_F(SimpleStateMachineTest, TransitionsRunExitBeforeEntry) {
  EXPECT_EQ(trace, (std::vector<std::string>{"1release", "1init", "2release", "2init", "3release", "3init"}));
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(machine.CurrentStateKey(), 0);
  trace.clear();
  machine.ChangeState(1);
  machine.ChangeState(2);
  machine.ChangeState(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"1start<0", "1finish>2", "2start<1", "2finish>2", "2start<2"}));

  machine.ChangeState(9);
  machine.ChangeState(4);
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: 9",
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: 4"}));
  EXPECT_EQ(machine.CurrentStateKey(), 2);
}

TEST_F(SimpleStateMachineTest, ReleaseSkipsTheExitHookAndEmptiesTheCallersTable) {
  machine.ChangeState(1);
  states[0]->handle = states[0]->StartCoroutine([]() -> engine::Routine {
    for (;;) co_await engine::WaitForNextFrame();
  }());
  trace.clear();
  machine.Release();
  EXPECT_EQ(trace, (std::vector<std::string>{"1release", "2release", "3release"}));
  EXPECT_TRUE(table.empty());
  EXPECT_FALSE(machine.IsInited());
  // The release hook found no owner: the handle is cleared, the routine not stopped.
  EXPECT_FALSE(states[0]->handle.IsRunning());
  EXPECT_EQ(states[0]->StartCoroutine([]() -> engine::Routine { co_return; }()).IsRunning(), false);
  machine.Init(&table, &host);
  machine.ChangeState(1);
  EXPECT_EQ(log.Messages().back(),
            "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: 1");
}

TEST_F(SimpleStateMachineTest, TransitionsAskedFromHooksNest) {
  machine.ChangeState(1);
  states[1]->onStart = [](Named& self) { self.ChangeState(3); };
  trace.clear();
  machine.ChangeState(2);  // from an entry hook: 3 stays active
  EXPECT_EQ(trace, (std::vector<std::string>{"1finish>2", "2start<1", "2finish>3", "3start<2"}));
  EXPECT_EQ(machine.CurrentStateKey(), 3);

  states[2]->onFinish = [](Named& self) { self.ChangeState(2); };
  trace.clear();
  machine.ChangeState(1);  // from an exit hook: the outer call wins, 2 is left without exit
  EXPECT_EQ(trace, (std::vector<std::string>{"3finish>1", "3finish>2", "2start<3", "1start<3"}));
  EXPECT_EQ(machine.CurrentStateKey(), 1);
}

TEST_F(SimpleStateMachineTest, InitWithoutTableOrOwnerIsRefused) {
  SimpleStateMachine<int> other;
  other.Init(nullptr, &host);
  SimpleStateMachine<int>::StateSet more{{5, std::make_shared<Named>(5)}};
  other.Init(&more, nullptr);
  EXPECT_FALSE(other.IsInited());
  ASSERT_EQ(log.Messages().size(), 2u);
  EXPECT_EQ(log.Messages()[0], "[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
}

}  // namespace
