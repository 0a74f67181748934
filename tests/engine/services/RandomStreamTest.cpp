/*
 * Checks a seeded random stream by exact values and saved states, and checks that making GUIDs
 * leaves it undisturbed. The tests rest on streams with equal seeds giving equal sequences, so one
 * stream can serve as the reference for another. Drawing a batch moves the passed stream forward,
 * so the order of calls decides which part of the sequence is compared.
 */
#include "engine/services/random/RandomStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/random/GuidGenerator.h"

namespace {

std::vector<int32_t> Draws(engine::RandomStream& stream, int count) {
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(stream.Range(0, 1000));
  return draws;
}

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx in lower-case hex, y one of 8, 9, a, b.
bool IsVersion4GuidText(const std::string& text) {
  // The size is tested first, so the fixed indexes 14 and 19 lie inside the text.
  if (text.size() != 36 || text[14] != '4' ||
      std::string_view("89ab").find(text[19]) == std::string_view::npos)
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Fails for a missing dash at the four positions as well as for a dash anywhere else.
    if (dash != (text[i] == '-')) return false;
    if (!dash && std::string_view("0123456789abcdef").find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}

TEST(RandomStream, IntRangeAtItsEdges) {
  engine::RandomStream stream(7);
  std::set<int32_t> seen, mirrored;
  // The sets below must match exactly, so there are enough rounds for each of the three values to
  // turn up.
  for (int i = 0; i < 2000; ++i) {
    seen.insert(stream.Range(2, 5));
    mirrored.insert(stream.Range(5, 2));
    EXPECT_EQ(stream.Range(3, 3), 3);
    // The span of this range does not fit an int32_t, so the width cannot be computed in plain
    // int32_t arithmetic.
    const int32_t wide = stream.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));      // [min, max)
  EXPECT_EQ(mirrored, (std::set<int32_t>{3, 4, 5}));  // min > max mirrors to (max, min]
}

TEST(RandomStream, FloatRangeReachesBothEndsAndStaysInside) {
  // The first draw of seed 3054910 is the lowest possible one, that of seed 19333426 the highest.
  constexpr int32_t kLowestFirstDraw = 3054910, kHighestFirstDraw = 19333426;
  EXPECT_EQ(engine::RandomStream(kLowestFirstDraw).Value(), 0.0f);
  EXPECT_EQ(engine::RandomStream(kHighestFirstDraw).Value(), 1.0f);
  EXPECT_EQ(engine::RandomStream(kLowestFirstDraw).Range(-90.0f, 90.0f), -90.0f);
  EXPECT_EQ(engine::RandomStream(kHighestFirstDraw).Range(-90.0f, 90.0f), 90.0f);

  engine::RandomStream stream(1);
  for (int i = 0; i < 1000; ++i) {
    const float angle = stream.Range(-90.0f, 90.0f);
    EXPECT_GE(angle, -90.0f);
    EXPECT_LE(angle, 90.0f);
    const auto p = stream.InsideUnitSphere();
    // The margin allows for float rounding in the squares and the root.
    EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1.0f + 1e-6f);
  }
}

TEST(RandomStream, ASeedRepeatsAndTheDocumentedDrawCountsHold) {
  engine::RandomStream a(42), b(42), other(43);
  EXPECT_EQ(Draws(a, 50), Draws(b, 50));
  EXPECT_NE(Draws(a, 50), Draws(other, 50));

  // Every call consumes a fixed number of draws, whatever its arguments.
  engine::RandomStream oneEach(5), threeForSphere(5);
  // Four calls of one draw each stand against three draws for the sphere point plus one for the
  // value. The empty and the reversed range must draw too, or the two states differ.
  oneEach.Range(3, 3);
  oneEach.Range(9, 1);
  oneEach.Range(0.0f, 0.0f);
  oneEach.Value();
  threeForSphere.InsideUnitSphere();
  threeForSphere.Value();
  EXPECT_EQ(oneEach.GetState(), threeForSphere.GetState());
}

TEST(RandomStream, SavedStateRestoresTheSequence) {
  engine::RandomStream stream(3);
  Draws(stream, 10);
  const auto saved = stream.GetState();
  const auto expected = Draws(stream, 20);
  // Reseeding discards the current position, so only the saved state can bring the sequence back.
  stream.InitState(99);
  stream.SetState(saved);
  EXPECT_EQ(Draws(stream, 20), expected);
}

TEST(GuidGenerator, GivesLowerCaseGuidTextsAndLeavesTheGameStreamAlone) {
  // Equal seeds make the second stream the reference: a GUID that used up draws of the first would
  // shift its numbers.
  engine::RandomStream withGuids(11), without(11);
  engine::GuidGenerator guids(11);
  std::set<std::string> texts;
  std::vector<int32_t> drawn;
  for (int i = 0; i < 20; ++i) {
    texts.insert(guids.NewGuid());
    drawn.push_back(withGuids.Range(0, 1000));
  }
  EXPECT_EQ(drawn, Draws(without, 20));
  EXPECT_EQ(texts.size(), 20u);
  for (const auto& text : texts) EXPECT_TRUE(IsVersion4GuidText(text)) << text;
}

}  // namespace
