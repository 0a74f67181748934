/*
 * Checks the contract of the string-id event bus: which handlers a dispatch reaches, in what
 * order, how payload values are converted to their parameters, and what happens when a handler
 * throws, edits the list or dispatches again. Most tests record handler names in calls and compare
 * the sequence, with the warnings in the log as the second witness. A dispatch raised inside
 * another waits for Pass(), while events of a source object have a dispatcher of their own.
 */
#include "CoreLib/Runtime/Core/KEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEventExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class KEventTest : public testing::FramePumpTest {
 protected:
  engine::Action<> Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }

  std::vector<std::string> calls;
};

TEST_F(KEventTest, HandlersRunInAdditionOrderOncePerDispatch) {
  const engine::Action<> a = Record("A"), b = Record("B"), c = Record("C");
  for (const auto& handler : {a, b, c}) KEvent::AddListener("E", handler);
  KEvent::Dispatch("E");
  // Adding a handler that is already present moves it and does not double it. The three dispatches
  // thus give A B C, then B C A, then B C once A is removed.
  KEvent::AddListener("E", a);  // moves A to the end
  KEvent::Dispatch("E");
  KEvent::RemoveListener("E", a);
  KEvent::Dispatch("E");
  EXPECT_THAT(calls, ElementsAre("A", "B", "C", "B", "C", "A", "B", "C"));
}

TEST_F(KEventTest, AHandlerGetsOnlyItsPayloadCount) {
  KEvent::AddListener("SHOW_SEGWAY", engine::Action<float>([this](float) { calls.push_back("one"); }));
  // Handlers are picked by the number of values: with none or with two, a handler of one value is
  // not called, and nothing is cut off or filled in to make it fit. An id without handlers is
  // ignored.
  KEvent::Dispatch("SHOW_SEGWAY");
  KEvent::Dispatch("SHOW_SEGWAY", 1.5f, true);
  KEvent::Dispatch("UNKNOWN", 1.5f);
  EXPECT_TRUE(calls.empty());
  KEvent::Dispatch("SHOW_SEGWAY", 1.5f);
  EXPECT_THAT(calls, ElementsAre("one"));
}

enum class HintType { None, WorldMapInside };
struct Base : engine::Behaviour {};
struct Derived : Base {};
struct Other : engine::Behaviour {};

// Whether a value of one type reaches a handler of `eventName` that takes another, as `expected`.
template <class Parameter, class Value>
bool Delivers(const char* eventName, Value value, Parameter expected) {
  // Stays false when the conversion is refused, because the handler is then not called. The
  // handler also compares the converted value, so a delivery with a wrong value fails as well.
  bool delivered = false;
  KEvent::AddListener(eventName, engine::Action<Parameter>([&delivered, expected](Parameter got) {
                        delivered = true;
                        EXPECT_EQ(got, expected);
                      }));
  KEvent::Dispatch(eventName, value);
  return delivered;
}

TEST_F(KEventTest, ValuesPassToTheirOwnTypeAndNumbersOnlyWiden) {
  auto& derived = engine::GameObject::Create("d").AddComponent<Derived>();
  // The static type is Base* but the object is a Derived. The case "object to its handle" passes
  // this pointer to a Ref<Derived>, so it is the type of the object that counts there.
  Base* asBase = &derived;
  struct Case {
    const char* name;
    std::function<bool(const char*)> delivers;
    bool expected;
  };
  // The types decide, not the value: int32_t 1 is refused as uint32_t although it would fit, while
  // int64_t to float is accepted although large values lose digits. bool, enums and text do not
  // turn into numbers.
  const Case cases[] = {
      {"int64 to float", [](auto id) { return Delivers<float>(id, int64_t{5}, 5.0f); }, true},
      {"int32 to int64", [](auto id) { return Delivers<int64_t>(id, int32_t{-7}, -7); }, true},
      {"uint16 to int32", [](auto id) { return Delivers<int32_t>(id, uint16_t{65535}, 65535); }, true},
      {"uint8 to char16_t", [](auto id) { return Delivers<char16_t>(id, uint8_t{65}, u'A'); }, true},
      {"char16_t to uint16", [](auto id) { return Delivers<uint16_t>(id, u'A', 65); }, true},
      {"float to double", [](auto id) { return Delivers<double>(id, 0.5f, 0.5); }, true},
      {"text to text", [](auto id) { return Delivers<std::string>(id, "cash", "cash"); }, true},
      {"enum to its type",
       [](auto id) { return Delivers(id, HintType::WorldMapInside, HintType::WorldMapInside); }, true},
      {"object to a base", [&](auto id) { return Delivers<Base*>(id, &derived, asBase); }, true},
      {"object to its handle", [&](auto id) { return Delivers(id, asBase, engine::Ref<Derived>(derived)); },
       true},
      {"null to an object", [](auto id) { return Delivers<Base*>(id, nullptr, nullptr); }, true},
      {"int32 to uint32", [](auto id) { return Delivers<uint32_t>(id, int32_t{1}, 1); }, false},
      {"uint32 to int32", [](auto id) { return Delivers<int32_t>(id, uint32_t{1}, 1); }, false},
      {"int64 to int32", [](auto id) { return Delivers<int32_t>(id, int64_t{1}, 1); }, false},
      {"double to float", [](auto id) { return Delivers<float>(id, 0.5, 0.5f); }, false},
      {"bool to int32", [](auto id) { return Delivers<int32_t>(id, true, 1); }, false},
      {"enum to int32", [](auto id) { return Delivers<int32_t>(id, HintType::WorldMapInside, 1); }, false},
      {"text to int32", [](auto id) { return Delivers<int32_t>(id, "5", 5); }, false},
      {"object to another type", [&](auto id) { return Delivers<Other*>(id, asBase, nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // The case name doubles as the event id and so has to be unique: handlers of one id with the
    // same number of values must share their parameter types, or the later one is refused.
    EXPECT_EQ(c.delivers(c.name), c.expected);
    // A refused conversion is reported as one warning and does not throw to the caller.
    EXPECT_EQ(Warnings().size(), c.expected ? 0u : 1u);
  }
  log.Clear();
  Delivers<int32_t>("text to int32", "5", 5);
  EXPECT_THAT(
      Warnings(),
      ElementsAre(MatchesRegex("Object of type 'std::.*string.*' cannot be converted to type 'int'\\.")));
}

TEST_F(KEventTest, AFailedConversionOrAThrowingHandlerEndsThatDispatchOnly) {
  KEvent::AddListener("ADD_MONEY", engine::Action<int32_t>([this](int32_t) { calls.push_back("1"); }));
  KEvent::AddListener("ADD_MONEY", engine::Action<int32_t>([this](int32_t) {
                        calls.push_back("2");
                        throw std::runtime_error("wallet closed");
                      }));
  KEvent::AddListener("ADD_MONEY", engine::Action<int32_t>([this](int32_t) { calls.push_back("3"); }));
  // The value cannot become an int32_t, so the dispatch ends before the first handler is called.
  KEvent::Dispatch("ADD_MONEY", "ten");
  EXPECT_TRUE(calls.empty());
  KEvent::Dispatch("ADD_MONEY", 10);
  // The throwing handler stays registered: each dispatch runs "1" and "2" and stops there, so "3"
  // is never reached.
  KEvent::Dispatch("ADD_MONEY", 10);
  EXPECT_THAT(calls, ElementsAre("1", "2", "1", "2"));
  // One warning comes from the failed conversion and two from the exceptions; index 1 is the first
  // exception.
  ASSERT_EQ(Warnings().size(), 3u);
  EXPECT_EQ(Warnings()[1], "wallet closed");
  // The bus is idle again: a later event is delivered at once.
  KEvent::AddListener("OTHER", Record("other"));
  KEvent::Dispatch("OTHER");
  EXPECT_EQ(calls.back(), "other");
}

TEST_F(KEventTest, AHandlerOfAnotherSignatureIsRefused) {
  KEvent::AddListener("ADD_GEM", engine::Action<int32_t, bool>([](int32_t, bool) {}));
  // The first handler fixes the parameter types for this id and count. The int32_t 1 could widen
  // to float, so without the refusal this handler might be called; the refusal is logged as an
  // error, not a warning.
  KEvent::AddListener("ADD_GEM",
                      engine::Action<float, bool>([this](float, bool) { calls.push_back("float"); }));
  KEvent::Dispatch("ADD_GEM", 1, true);
  EXPECT_TRUE(calls.empty());
  EXPECT_THAT(
      log.Messages(engine::LogLevel::Error),
      ElementsAre(
          "[KEvent] The handlers of \"ADD_GEM\" with 2 values take other parameter types: handler refused"));
}

TEST_F(KEventTest, ARemovedLaterHandlerStillRunsInTheDispatchUnderWay) {
  const engine::Action<> later = Record("later");
  KEvent::AddListener("E", engine::Action<>([&] { KEvent::RemoveListener("E", later); }));
  KEvent::AddListener("E", later);
  // The first dispatch removes "later" but still runs it, and the second no longer finds it, so
  // two dispatches record it once.
  KEvent::Dispatch("E");
  KEvent::Dispatch("E");
  EXPECT_THAT(calls, ElementsAre("later"));
}

TEST_F(KEventTest, ANestedDispatchIsDeliveredOnTheNextPassToTheHandlersOfItsRaise) {
  const engine::Action<> removedMeanwhile = Record("second: removed meanwhile");
  KEvent::AddListener("FIRST", engine::Action<>([this] {
                        KEvent::Dispatch("SECOND");
                        calls.push_back("first done");
                      }));
  KEvent::AddListener("SECOND", removedMeanwhile);
  // SECOND is raised during this call and keeps the handlers it had at that moment. The two edits
  // that follow come before its delivery but do not affect it: the removed handler runs on the
  // next pass and the added one does not.
  KEvent::Dispatch("FIRST");
  KEvent::RemoveListener("SECOND", removedMeanwhile);
  KEvent::AddListener("SECOND", Record("second: added meanwhile"));
  EXPECT_THAT(calls, ElementsAre("first done"));
  EXPECT_THAT(Warnings(),
              ElementsAre(MatchesRegex("\\[KEvent\\] Nested event dispatching [0-9]{1,4} --> delaying: 0")));
  Pass(1);
  EXPECT_THAT(calls, ElementsAre("first done", "second: removed meanwhile"));
}

struct View : engine::Behaviour, IKEventSource {};

TEST_F(KEventTest, ASourceDispatcherRaisedInsideAGlobalDispatchDeliversAtOnce) {
  View& view = engine::GameObject::Create("view").AddComponent<View>();
  KEventExtension::AddListener(&view, "CLOSED", Record("view closed"));
  KEvent::AddListener("BACK", engine::Action<>([&] {
                        // The view's dispatcher is not busy while the global one is, so the event
                        // is delivered inside the handler, ahead of "back done", with no warning
                        // about nesting.
                        KEventExtension::Dispatch(&view, "CLOSED");
                        calls.push_back("back done");
                      }));
  KEvent::Dispatch("BACK");
  KEvent::Dispatch("CLOSED");  // the global bus has no such handler
  // A null source is accepted and does nothing.
  KEventExtension::Dispatch(nullptr, "CLOSED");
  EXPECT_THAT(calls, ElementsAre("view closed", "back done"));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(KEventTest, ANullReferenceReachesAReferenceParameter) {
  KEvent::AddListener(
      "SHOW_BUTTON_TUTORIAL",
      engine::Action<HintType, engine::Transform*>([this](HintType hint, engine::Transform* target) {
        calls.push_back(hint == HintType::WorldMapInside && target == nullptr ? "hint" : "wrong");
      }));
  // A bare nullptr carries no object type, yet it has to match the Transform* parameter beside a
  // value that matches exactly.
  KEvent::Dispatch("SHOW_BUTTON_TUTORIAL", HintType::WorldMapInside, nullptr);
  EXPECT_THAT(calls, ElementsAre("hint"));
}

}  // namespace
}  // namespace vn::corelib
