/*
 * Pins down the edge cases of the collection helpers: null and empty checks, index ranges, number
 * parsing with a fallback, splitting into lists, map entries made on demand, and shuffles. The
 * parsing tests pass a fallback that differs from the expected result wherever the two could be
 * confused. The shuffle tests need a runtime, because they compare its shared random stream with
 * an untouched twin; the others run without one.
 */
#include "framework/Util/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::CollectionExtensions;

TEST(CollectionExtensionsTest, NullOrEmptyTextIsOnlyEmptyOrExactlyNull) {
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(""));
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty("null"));
  EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty("Null"));
  EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(" null"));
  EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::string("x")));

  const std::vector<int> empty;
  const std::vector<int> one{1};
  // The cast gives the null pointer a container type; a null container counts as empty.
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(empty));
  EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&one));
}

TEST(CollectionExtensionsTest, RangeChecksAreExactNegations) {
  const std::vector<int> three{1, 2, 3};
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(CollectionExtensions::IsOutOfRange(missing, 0));
  EXPECT_FALSE(CollectionExtensions::IsWithinRange(missing, 0));
  // -1 and 3 lie just outside a list of three, 0 and 2 are its first and last index. Pointer and
  // reference arguments must agree.
  for (const int32_t index : {-1, 0, 2, 3}) {
    const bool out = index < 0 || index >= 3;
    EXPECT_EQ(CollectionExtensions::IsOutOfRange(&three, index), out) << index;
    EXPECT_EQ(CollectionExtensions::IsWithinRange(three, index), !out) << index;
  }

  int value = 7;
  // A failed lookup must leave the out parameter alone, so the 7 stays.
  EXPECT_FALSE(CollectionExtensions::TryGetValue(&three, 3, value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(CollectionExtensions::TryGetValue(&three, 2, value));
  EXPECT_EQ(value, 3);
}

TEST(CollectionExtensionsTest, NumbersParseWholeTextsOrGiveTheFallback) {
  // Trailing characters make the whole text invalid: the 12 in front is not used. Spaces around
  // the number and a leading plus are accepted below.
  EXPECT_EQ(CollectionExtensions::IntValue("12a", 7), 7);
  EXPECT_EQ(CollectionExtensions::IntValue(" -5 ", 0), -5);
  EXPECT_EQ(CollectionExtensions::IntValue("+42", 0), 42);
  // One above the largest int32_t, so the fallback comes back and not a wrapped value.
  EXPECT_EQ(CollectionExtensions::IntValue("2147483648", 3), 3);
  EXPECT_EQ(CollectionExtensions::IntValue("", 9), 9);
  EXPECT_EQ(CollectionExtensions::LongValue("9223372036854775808", 1), 1);
  // The same digits are refused without the minus sign, so the limit has to depend on the sign.
  EXPECT_EQ(CollectionExtensions::LongValue("-9223372036854775808", 1), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(CollectionExtensions::SbyteValue("128", 1), 1);
  EXPECT_EQ(CollectionExtensions::ShortValue("-32768", 1), -32768);
  EXPECT_EQ(CollectionExtensions::ByteValue("255", 1), 255);
  // Unsigned types refuse negative numbers instead of wrapping them, but "-0" is still zero.
  EXPECT_EQ(CollectionExtensions::ByteValue("-1", 1), 1);
  EXPECT_EQ(CollectionExtensions::UintValue("-0", 1), 0u);
  EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551615", 1),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551616", 1), 1u);

  // A comma is neither a decimal point nor a thousands separator, so "1,5" and "1,000" both give
  // their fallback.
  EXPECT_EQ(CollectionExtensions::FloatValue("1,5", 0.0f), 0.0f);
  EXPECT_EQ(CollectionExtensions::FloatValue("1.5e2", 0.0f), 150.0f);
  EXPECT_EQ(CollectionExtensions::FloatValue(" -0.25 ", 1.0f), -0.25f);
  EXPECT_EQ(CollectionExtensions::FloatValue("1,000", 2.0f), 2.0f);
  EXPECT_EQ(CollectionExtensions::DoubleValue("2.5", 0.0), 2.5);
  // Out of range: an underflow reads as 0 or the nearest subnormal, only an overflow is refused.
  EXPECT_EQ(CollectionExtensions::FloatValue("1e-50", 7.0f), 0.0f);
  // -0.0f compares equal to 0.0f, so only the sign bit can show that the minus survived the
  // underflow.
  EXPECT_TRUE(std::signbit(CollectionExtensions::FloatValue("-1e-50", 7.0f)));
  EXPECT_EQ(CollectionExtensions::FloatValue("1e-45", 7.0f), std::numeric_limits<float>::denorm_min());
  // The largest float is about 3.4e38, so 1e39 overflows and gives the fallback.
  EXPECT_EQ(CollectionExtensions::FloatValue("1e39", 7.0f), 7.0f);
  EXPECT_EQ(CollectionExtensions::DoubleValue("1e-400", 7.0), 0.0);
  EXPECT_EQ(CollectionExtensions::DoubleValue("5e-324", 7.0), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(CollectionExtensions::DoubleValue("-1e400", 7.0), 7.0);

  EXPECT_TRUE(CollectionExtensions::BoolValue(" TRUE "));
  EXPECT_FALSE(CollectionExtensions::BoolValue("False", true));
  // Neither "yes" nor "1" is a known word, so the fallback decides; it is false when left out.
  EXPECT_TRUE(CollectionExtensions::BoolValue("yes", true));
  EXPECT_FALSE(CollectionExtensions::BoolValue("1"));
}

TEST(CollectionExtensionsTest, SeparatedTextsSplitIntoLists) {
  // Text lists keep empty pieces and surrounding spaces, unlike the number and bool lists below,
  // which drop empty pieces.
  EXPECT_EQ(CollectionExtensions::ToStringList("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(CollectionExtensions::ToStringList(" a, b "), (std::vector<std::string>{" a", " b "}));
  EXPECT_TRUE(CollectionExtensions::ToStringList("null").empty());
  // A zero character as separator gives an empty list, not one piece with the whole text.
  EXPECT_TRUE(CollectionExtensions::ToStringList("a,b", '\0').empty());

  // Five pieces give three numbers: the empty one and "null" are dropped, while "x" stays in the
  // list as 0. Positions in the result can thus differ from those in the text.
  EXPECT_EQ(CollectionExtensions::ToIntList("1;;x;null;3", ';'), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(CollectionExtensions::ToFloatList("0.5,1,2,e"), (std::vector<float>{0.5f, 1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(CollectionExtensions::ToBoolList("true,,False,x"), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(CollectionExtensions::ToLongList("1,2", '\0').empty());
}

TEST(CollectionExtensionsTest, GetOrNewAddsOnlyWhatIsMissing) {
  std::map<std::string, std::vector<int>> arrays{{"two", {1, 2}}};
  // The length only matters for a new array: the existing one keeps its 2 elements although 5 are
  // asked for.
  EXPECT_EQ(CollectionExtensions::GetOrNewArray(&arrays, std::string("two"), 5)->size(), 2u);
  EXPECT_EQ(*CollectionExtensions::GetOrNewArray(&arrays, std::string("new"), 3),
            (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(arrays.size(), 2u);

  std::map<int, std::string> texts{{1, "one"}};
  EXPECT_EQ(*CollectionExtensions::GetOrNew(&texts, 1), "one");
  *CollectionExtensions::GetOrNew(&texts, 2) = "two";
  // The returned pointer leads to the map's own entry, so the text written through it is found in
  // the map.
  EXPECT_EQ(texts.at(2), "two");
  EXPECT_EQ(CollectionExtensions::GetOrNew(static_cast<std::map<int, std::string>*>(nullptr), 1), nullptr);
}

class ShuffleTest : public engine::testing::RuntimeTest {
 protected:
  // Gives 0 to count - 1 in order, so the last element is count - 1 and any move is easy to spot.
  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
  }
};

TEST_F(ShuffleTest, SeededShuffleRepeatsAndLeavesTheSharedStreamAsItWas) {
  // Matches the shared stream's state at the start of the test. If a shuffle drew from or reseeded
  // the shared stream without restoring it, the comparisons at the end would fail.
  engine::RandomStream untouched(0);
  std::vector<int> first = Numbers(6);
  std::vector<int> second = Numbers(6);
  CollectionExtensions::Shuffle(first, 42);
  CollectionExtensions::Shuffle(second, 42);
  EXPECT_EQ(first, second);
  // Two lists left unshuffled would also be equal, so this shows that seed 42 really changes the
  // order.
  EXPECT_NE(first, Numbers(6));

  std::vector<int> fisherYates = Numbers(6);
  CollectionExtensions::FisherYatesShuffle(fisherYates, 42);
  CollectionExtensions::Shuffle(fisherYates);  // unseeded: from the wall clock
  EXPECT_EQ(runtime.Random().GetState(), untouched.GetState());
  EXPECT_EQ(runtime.Random().Range(0, 1000), untouched.Range(0, 1000));
}

TEST_F(ShuffleTest, ShuffleKeepsTheLastOfAnOddCountAndEveryElement) {
  for (const int seed : {1, 2, 3, 4, 5}) {
    std::vector<int> numbers = Numbers(5);
    CollectionExtensions::Shuffle(numbers, seed);
    // Of the five elements the last takes no part in the swaps, so 4 stays at the back for each
    // seed. Fisher-Yates may move it, which is why that result is sorted and checked only for its
    // elements.
    EXPECT_EQ(numbers.back(), 4) << seed;
    std::vector<int> fisherYates = Numbers(5);
    CollectionExtensions::FisherYatesShuffle(fisherYates, seed);
    std::sort(fisherYates.begin(), fisherYates.end());
    EXPECT_EQ(fisherYates, Numbers(5)) << seed;
  }
  std::vector<int> one{9};
  CollectionExtensions::Shuffle(one, 1);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(ShuffleTest, UnseededWrappersPermuteInPlace) {
  std::vector<int32_t> ints = {1, 2, 3, 4, 5};
  CollectionExtensions::ShuffleIntList(ints);
  EXPECT_EQ(ints.back(), 5);  // the half-swap shuffle never moves an odd count's last element
  std::vector<std::string> texts = {"a", "b", "c", "d"};
  CollectionExtensions::ShuffleTList(texts);
  CollectionExtensions::ShuffleList(texts);
  // Without a seed the order can't be predicted, so the copy is sorted to show that two shuffles
  // in a row lost and doubled nothing.
  std::vector<std::string> sorted = texts;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d"}));
  int32_t array[] = {7, 8, 9};
  CollectionExtensions::ShuffleIntArray(array);
  CollectionExtensions::ShffleTArray(std::span<int32_t>(array));
  std::sort(std::begin(array), std::end(array));
  // Checks three sorted elements at once: 7 + 8 * 10 + 9 * 100 = 987.
  EXPECT_EQ(array[0] + array[1] * 10 + array[2] * 100, 987);
}

}  // namespace
