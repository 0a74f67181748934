/*
 * Checks the income for time away: whole intervals times a rate, capped, and 0 for input that
 * cannot be used. "Now" is a fixed moment and the saved stamps are derived from it, so the results
 * do not depend on the real clock.
 */
#include "game/UI/OfflineIncome.h"

#include <gtest/gtest.h>

#include <string>

namespace Kestrolane {
namespace {

struct OfflineIncomeCase {
  const char* name;
  std::string stamp;
  int32_t interval;
  int32_t expected;
};

engine::DateTime OfflineIncomeNow() {
  return *engine::DateTime::FromCivil(2024, 3, 7, 16, 0, 0);
}

// A negative argument gives a stamp later than now, which stands for a clock that was set back.
std::string StampBefore(double seconds) {
  return OfflineIncomeNow().AddSeconds(-seconds).ToGeneralText();
}

TEST(OfflineIncomeTest, IncomeByTimeAwayIntervalAndCap) {
  // Rate 10 and cap 500: 185 s hold three whole intervals of 60, so 30; 6000 s hold 100, so 1000
  // is cut to 500.
  const DataOfflineReward row{0, 10, 500, 0};
  const OfflineIncomeCase cases[] = {
      {"three whole intervals", StampBefore(185), 60, 30},
      {"capped", StampBefore(6000), 60, 500},
      {"one second short of an interval", StampBefore(59), 60, 0},
      {"interval 0", StampBefore(6000), 0, 0},
      {"negative interval", StampBefore(6000), -60, 0},
      {"clock set back an hour", StampBefore(-3600), 60, 0},
      {"unreadable stamp", "yesterday", 60, 0},
      {"empty stamp", "", 60, 0},
      {"stamp from year 1", engine::DateTime::FromCivil(1, 1, 1)->ToGeneralText(), 60, 500},
      {"stamp from year 1, interval 1", engine::DateTime::FromCivil(1, 1, 1)->ToGeneralText(), 1, 500},
  };
  for (const OfflineIncomeCase& c : cases)
    EXPECT_EQ(OfflineIncome(c.stamp, OfflineIncomeNow(), c.interval, row), c.expected) << c.name;
}

TEST(OfflineIncomeTest, LargeRatesDoNotOverflowBeforeTheCap) {
  // 3600 intervals at 2,000,000,000 are 7.2 trillion, far beyond 32 bits, so the product has to be
  // formed in a wider type before the cap.
  const DataOfflineReward row{0, 2'000'000'000, 2'100'000'000, 0};
  EXPECT_EQ(OfflineIncome(StampBefore(3600), OfflineIncomeNow(), 1, row), 2'100'000'000);
}

TEST(OfflineIncomeTest, SecondsAwaySaturateAndTruncate) {
  EXPECT_EQ(OfflineSecondsAway(StampBefore(185), OfflineIncomeNow()), 185);
  EXPECT_EQ(OfflineSecondsAway(StampBefore(-3600), OfflineIncomeNow()), -3600);
  // About two thousand years of seconds do not fit into 32 bits, so the result stays at the
  // largest int32_t and does not wrap to a negative time.
  EXPECT_EQ(OfflineSecondsAway(engine::DateTime::FromCivil(1, 1, 1)->ToGeneralText(), OfflineIncomeNow()),
            2147483647);
  EXPECT_EQ(OfflineSecondsAway("not a date", OfflineIncomeNow()), 0);
  // The general text holds whole seconds: a now 0.9 s past the stamp's second is still 0 s away.
  EXPECT_EQ(OfflineSecondsAway(OfflineIncomeNow().ToGeneralText(), OfflineIncomeNow().AddSeconds(0.9)), 0);
}

}  // namespace
}  // namespace Kestrolane
