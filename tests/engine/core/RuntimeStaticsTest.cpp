/*
 * Checks that objects held by a runtime are built on first request and die with it, in reverse
 * order of completion. Both destructors write through one shared pointer, which must then point at
 * a live vector.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<std::string>* destroyedLog = nullptr;

struct Bus {
  ~Bus() { destroyedLog->push_back("Bus"); }
};
struct Pools {
  Pools() { Runtime::Current().Statics<Bus>(); }  // uses the bus, so it must go first
  ~Pools() { destroyedLog->push_back("Pools"); }
  int taken = 0;
};

TEST(RuntimeStatics, MadeOnFirstUseAndDestroyedWithTheRuntimeInReverseOrder) {
  std::vector<std::string> destroyed;
  destroyedLog = &destroyed;
  {
    Runtime runtime;
    EXPECT_EQ(&Runtime::Current(), &runtime);
    EXPECT_THROW(Runtime second, std::logic_error);
    runtime.Statics<Pools>().taken = 3;
    EXPECT_EQ(runtime.Statics<Pools>().taken, 3);
  }
  EXPECT_THAT(destroyed, ::testing::ElementsAre("Pools", "Bus"));
  EXPECT_EQ(Runtime::TryCurrent(), nullptr);

  // Declared after the log vector, so it dies first and its destructors still have somewhere to
  // write.
  Runtime fresh;
  EXPECT_EQ(fresh.Statics<Pools>().taken, 0);  // a clean world
  destroyed.clear();
}

}  // namespace
}  // namespace engine
