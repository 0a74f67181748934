/*
 * Pins the exact one-line text CallText builds from a name and mixed arguments.
 */
#include "sdk/core/CallText.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sdk {
namespace {

TEST(CallTextTest, QuotesTextsAndWritesNumbersFlagsListsAndAbsentValues) {
  // The second value holds both a quote and a backslash, so each escape is exercised inside a
  // pair.
  std::vector<std::pair<std::string, std::string>> params{{"a", "x"}, {"b", "say \"hi\"\\"}};
  EXPECT_EQ(CallText("Send", std::string("ev"), int32_t{3}, int64_t{-4}, 0.25, 1.5f, true, params,
                     std::optional<double>{}),
            R"(Send("ev", 3, -4, 0.25, 1.5, true, ["a"="x", "b"="say \"hi\"\\"], none))");
  EXPECT_EQ(CallText("Initialize"), "Initialize()");
}

}  // namespace
}  // namespace sdk
