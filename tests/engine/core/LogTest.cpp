/*
 * Checks what the log keeps and what its listeners hear. Messages go in through runtime.GetLog()
 * and are read back from the fixture's log, while MessageReceived passes them to callbacks on the
 * main thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Logging : public testing::RuntimeTest {};

TEST_F(Logging, TextsAreKeptExactlyAtEveryLevel) {
  Log& out = runtime.GetLog();
  out.Info("Overwrite: 3");
  out.Warning("PoolId existed: ");
  out.Error("GlobalSO: Asset <color=red>Money</color> not found");
  out.Exception("잔액이 부족합니다", "Shop.Buy");
  out.Assertion("[Velmorant.Boot] 단계 2");
  // Stops the test on a wrong count, since the checks below index entries 3 and 4.
  ASSERT_EQ(log.Entries().size(), 5u);
  EXPECT_THAT(log.Messages(), ElementsAre("Overwrite: 3", "PoolId existed: ",
                                          "GlobalSO: Asset <color=red>Money</color> not found",
                                          "잔액이 부족합니다", "[Velmorant.Boot] 단계 2"));
  EXPECT_EQ(log.Entries()[3].level, LogLevel::Exception);
  EXPECT_EQ(log.Entries()[3].stack, "Shop.Buy");
  EXPECT_EQ(log.Entries()[4].level, LogLevel::Assertion);
}

TEST_F(Logging, TheReleaseFilterLetsOnlyErrorsExceptionsAndAssertionsThrough) {
  Log& out = runtime.GetLog();
  std::vector<LogLevel> heard;
  out.MessageReceived +=
      [&](const std::string&, const std::string&, LogLevel level) { heard.push_back(level); };
  // Filters both ways out: Info and Warning reach neither the stored messages nor the listeners.
  out.SetReleaseFilter(true);
  out.Info("i");
  out.Warning("w");
  out.Error("e");
  out.Exception("x");
  out.Assertion("a");
  EXPECT_THAT(log.Messages(), ElementsAre("e", "x", "a"));
  EXPECT_THAT(heard, ElementsAre(LogLevel::Error, LogLevel::Exception, LogLevel::Assertion));
}

TEST_F(Logging, ListenersAreCalledOnTheMainThreadOnly) {
  Log& out = runtime.GetLog();
  std::vector<std::thread::id> threads;
  out.MessageReceived += [&](const std::string&, const std::string&, LogLevel) {
    threads.push_back(std::this_thread::get_id());
  };
  std::thread worker([&] { out.Error("from a worker"); });
  // Once joined, the worker has finished its call, so an empty list means the listener was held
  // back, not that the message is still being written.
  worker.join();
  EXPECT_TRUE(threads.empty());
  // Step runs on this thread and delivers the waiting message.
  runtime.Step();
  EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
  EXPECT_THAT(log.Messages(), ElementsAre("from a worker"));
}

TEST_F(Logging, AThrowingListenerIsLoggedWithoutLoopingBack) {
  Log& out = runtime.GetLog();
  int calls = 0;
  out.MessageReceived += [&](const std::string&, const std::string&, LogLevel) {
    ++calls;
    throw std::runtime_error("crash reporter down");
  };
  out.Info("hello");
  // The exception's text is logged as a message of its own but not sent to the listener again;
  // that would throw and log without end.
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(log.Messages(), ElementsAre("hello", "crash reporter down"));
}

}  // namespace
}  // namespace engine
