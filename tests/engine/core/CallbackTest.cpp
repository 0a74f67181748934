/*
 * Fixes what makes two callbacks equal, because Event relies on it: removal finds a listener by
 * equality. Bound methods are equal by target and method, plain functions by the function, and
 * closures only when they are copies of one original. Counter's total shows which calls arrived,
 * while the EventTest fixture collects names in calls and so shows their order as well.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

struct Counter {
  int total = 0;
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int Peek(int offset) const { return total + offset; }
};

struct DerivedCounter : Counter {};

int free_calls = 0;
void CountFree(int amount) {
  free_calls += amount;
}
void OtherFree(int) {}

// A weak handle in the shape the callbacks accept: Get() is null once the target is gone.
struct FakeHandle {
  // Points to the test's own pointer variable, not to the Counter, so clearing that variable makes
  // all handles on it dead at once. Equality compares this address and still holds for a dead
  // target.
  Counter** slot;
  Counter* Get() const { return *slot; }
  friend bool operator==(const FakeHandle&, const FakeHandle&) = default;
};

TEST(CallbackTest, BoundMembersCompareByTargetAndMethod) {
  Counter a, b;
  DerivedCounter derived;
  EXPECT_EQ(Action<int>(&a, &Counter::Add), Action<int>(&a, &Counter::Add));  // made twice, same callback
  EXPECT_NE(Action<int>(&a, &Counter::Add), Action<int>(&b, &Counter::Add));
  EXPECT_NE(Action<int>(&a, &Counter::Add), Action<int>(&a, &Counter::Subtract));
  // The target is identified as the method's class, however the pointer was typed.
  Counter* asBase = &derived;
  EXPECT_EQ(Action<int>(&derived, &Counter::Add), Action<int>(asBase, &Counter::Add));

  // Bound before the Add runs, yet peek(1) gives 5 + 1 = 6: the callback refers to the live object
  // and keeps no copy of it.
  Func<int, int> peek(&a, &Counter::Peek);
  Action<int>(&a, &Counter::Add)(5);
  EXPECT_EQ(peek(1), 6);

  EXPECT_EQ(Action<int>(CountFree), Action<int>(&CountFree));
  EXPECT_NE(Action<int>(CountFree), Action<int>(OtherFree));
  // A null target is refused when the callback is made, unlike a null function pointer, which
  // gives an empty callback.
  EXPECT_THROW(Action<int>(static_cast<Counter*>(nullptr), &Counter::Add), std::invalid_argument);
}

TEST(CallbackTest, EachClosureIsNewAndCopiesStayEqual) {
  auto lambda = [](int) {};
  // Both wrap the same lambda object, but each construction from a closure gets an identity of its
  // own, since closures cannot be compared.
  Action<int> first(lambda);
  Action<int> second(lambda);
  EXPECT_NE(first, second);
  EXPECT_NE(Action<int>([](int) {}), Action<int>([](int) {}));

  Action<int> copy = first;
  Action<int> moved = Action<int>(copy);
  EXPECT_EQ(copy, first);
  EXPECT_EQ(moved, first);
  second = first;
  EXPECT_EQ(second, first);

  // A closure too large for the inline buffer keeps its state and identity through copies.
  std::string text(64, 'x');
  std::vector<std::string> seen;
  Action<int> large([text, &seen](int n) { seen.push_back(text.substr(0, static_cast<size_t>(n))); });
  Action<int> largeCopy = large;
  largeCopy(2);
  EXPECT_EQ(largeCopy, large);
  EXPECT_EQ(seen, std::vector<std::string>{"xx"});
}

TEST(CallbackTest, EmptyCallbacks) {
  Action<> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty, Action<>(nullptr));
  EXPECT_THROW(empty(), std::bad_function_call);
  EXPECT_FALSE(Action<int>(static_cast<void (*)(int)>(nullptr)));

  Action<> moved([] {});
  Action<> target = std::move(moved);
  EXPECT_TRUE(target);
  EXPECT_FALSE(moved);  // NOLINT(bugprone-use-after-move): a moved-from callback is empty
}

TEST(CallbackTest, HandleTargetsCompareByHandleAndSkipADeadTarget) {
  Counter counter;
  Counter* slot = &counter;
  Action<int> add(FakeHandle{&slot}, &Counter::Add);
  EXPECT_EQ(add, Action<int>(FakeHandle{&slot}, &Counter::Add));
  EXPECT_NE(add, Action<int>(FakeHandle{&slot}, &Counter::Subtract));
  Func<int, int> peek(FakeHandle{&slot}, &Counter::Peek);

  add(3);
  EXPECT_EQ(counter.total, 3);
  slot = nullptr;  // the target is gone
  add(3);
  EXPECT_EQ(counter.total, 3);
  // An Action can skip a dead target, but a Func would have no result to return, so it throws.
  EXPECT_THROW(peek(0), std::bad_function_call);
}

TEST(CallbackTest, EqualCallbacksHashAlike) {
  Counter a;
  Counter* slot = &a;
  auto lambda = [](int) {};
  Action<int> closure(lambda);
  // Unordered containers need this: a key whose equal has another hash would not be found. The
  // closure pair is copied from one Action, as two built from the lambda would be unequal. The
  // reverse is not required; unequal callbacks may share a hash.
  const std::pair<Action<int>, Action<int>> equal[] = {
      {Action<int>(&a, &Counter::Add), Action<int>(&a, &Counter::Add)},
      {Action<int>(CountFree), Action<int>(&CountFree)},
      {Action<int>(FakeHandle{&slot}, &Counter::Add), Action<int>(FakeHandle{&slot}, &Counter::Add)},
      {closure, Action<int>(closure)},
      {Action<int>(), Action<int>(nullptr)},
  };
  for (const auto& [x, y] : equal) {
    ASSERT_EQ(x, y);
    EXPECT_EQ(std::hash<Action<int>>{}(x), std::hash<Action<int>>{}(y));
  }
}

class EventTest : public ::testing::Test {
 protected:
  // Each call makes a new closure, so two results for the same name are not equal, and a listener
  // to be removed later must be kept in a variable. The name is captured by value because the
  // parameter is gone when the callback runs.
  Action<> Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }

  Event<> event;
  std::vector<std::string> calls;
};

TEST_F(EventTest, AddKeepsDuplicatesAndRemoveTakesTheLastEqual) {
  Counter counter;
  Event<int> changed;
  Action<int> add(&counter, &Counter::Add);
  Action<int> subtract(&counter, &Counter::Subtract);
  changed += add;
  changed += subtract;
  changed += Action<int>(&counter, &Counter::Add);
  changed.Raise(2);
  EXPECT_EQ(counter.total, 2);  // +2 -2 +2

  changed -= add;  // the last Add goes: the list is Add, Subtract
  changed.Raise(5);
  EXPECT_EQ(counter.total, 2);
  EXPECT_TRUE(changed.Remove(subtract));
  EXPECT_FALSE(changed.Remove(subtract));
  changed -= [](int) {};  // a new closure equals nothing in the list
  EXPECT_EQ(changed.Count(), 1u);

  Action<> a = Record("a"), b = Record("b");
  event += a;
  event += b;
  event += a;
  // From a, b, a the last a goes, leaving a, b. Removing the first would leave b, a, a difference
  // that the sums above cannot show.
  event -= a;
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventTest, RaiseRunsOnTheListAsItBegan) {
  Action<> second = Record("second");
  // Declared before it is assigned, as the closure must name the very callback it is stored in.
  // The copy in the event shares its identity, so the removal finds it.
  Action<> selfRemoving;
  selfRemoving = [this, &selfRemoving, &second] {
    calls.push_back("self");
    event -= selfRemoving;
    event -= second;
    event += Record("added");
  };
  event += selfRemoving;
  event += second;

  event.Raise();
  // The second listener was removed during the raise and still runs; the added one has to wait for
  // the next raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));

  event += [this] {
    calls.push_back("clear");
    event.Clear();
  };
  event += Record("after clear");
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"added", "clear", "after clear"}));
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, HasListenersAndCount) {
  EXPECT_FALSE(event.HasListeners());
  event.Raise();  // no listeners: nothing happens
  Action<> a = Record("a");
  event += a;
  event += Action<>();  // an empty callback is not a listener
  EXPECT_TRUE(event.HasListeners());
  EXPECT_EQ(event.Count(), 1u);
  event -= a;
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, AnExceptionEndsTheRaiseAndReachesTheCaller) {
  event += Record("first");
  event += [] { throw std::runtime_error("handler failed"); };
  event += Record("never");
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(event.Count(), 3u);  // the list is intact for the next raise
}

}  // namespace
}  // namespace engine
