#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsWorkerPostsOnDrainInOrderAndDefersPostsMadeWhileDraining) {
  engine::MainThreadQueue queue;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());

  queue.Post([&] { queue.Post([&] { ran.push_back(99); }); });
  EXPECT_EQ(queue.Drain(), 4u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(queue.PendingCount(), 1u);

  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran.back(), 99);
}

}  // namespace
