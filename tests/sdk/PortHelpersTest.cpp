// The small pure rules the ports carry: the attribution secret, the store page address and the
// named timers.

#include <gtest/gtest.h>

#include "sdk/attribution/AttributionRecords.h"
#include "sdk/bidding/IAdBidding.h"
#include "sdk/progression/NamedTimers.h"

namespace sdk {
namespace {

TEST(AttributionSecretTest, OnlyExactlyFiveIntegerPartsMakeASecret) {
  auto secret = AttributionSecret::Parse("(1, 2, -3, 9223372036854775807, +5)");
  ASSERT_TRUE(secret);
  EXPECT_EQ(secret->Id, 1);
  EXPECT_EQ(secret->Info, (std::array<int64_t, 4>{2, -3, 9223372036854775807, 5}));

  for (const char* text : {"", "7", "1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5", "1,2,,4,5", "1,2,3.5,4,5",
                           "1,2,3,4,9223372036854775808", "1,2,3,4,5,"}) {
    EXPECT_FALSE(AttributionSecret::Parse(text)) << text;
  }
}

TEST(StorePageAddressTest, PutsTheApplicationIdIntoTheForm) {
  EXPECT_EQ(BuildStorePageAddress("https://store.invalid/details?id={id}", "com.example.app"),
            "https://store.invalid/details?id=com.example.app");
  EXPECT_EQ(BuildStorePageAddress("", "com.example.app"), "");
}

TEST(NamedTimersTest, CountsOnlyRunningTimeAndForgetsStoppedTimers) {
  int64_t now = 1000;
  NamedTimers timers([&] { return now; });
  timers.Start("money_box");
  now += 300;
  timers.Pause("money_box");
  timers.Pause("money_box");  // a second pause changes nothing
  now += 5000;                // time in the background does not count
  EXPECT_EQ(timers.Read("money_box"), 300);
  timers.Resume("money_box");
  now += 200;
  EXPECT_EQ(timers.Stop("money_box"), 500);
  EXPECT_EQ(timers.Stop("money_box"), 0);
  EXPECT_EQ(timers.Read("never_started"), 0);
}

}  // namespace
}  // namespace sdk
