/*
 * Checks number formatting with composite patterns, date text and rounding against exact expected
 * values. Bad patterns throw std::invalid_argument, whereas a date that cannot be parsed comes
 * back as an empty result. Ties are handled in two ways that must not be mixed up: Format moves
 * them away from zero, while RoundHalfToEven picks the even neighbour.
 */
#include "engine/services/text/Format.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/text/NumberText.h"
#include "engine/services/text/Rounding.h"
#include "engine/services/time/DateTime.h"

namespace {

struct FormatCase {
  std::string text;
  std::string expected;
};

TEST(Format, CompositeFormatsOfTheEnUsCulture) {
  // D counts digits only, so -7 with D3 is "-007", and it never cuts: 123 with D2 stays whole. A #
  // prints nothing for a digit that isn't needed, so 0.5 gives ".5" and zero gives empty text.
  // Under F1, -0.04 rounds to zero and loses its sign, yet the default text of -0.0f keeps it as
  // "-0".
  const FormatCase cases[] = {
      {engine::Format("{0}m:{1:00}s", 4, 5), "4m:05s"},
      {engine::Format("{0:00}:{1:00}", 0, 59), "00:59"},
      {engine::Format("{0:D2}h{1:D2}m", 3, 7), "03h07m"},
      {engine::Format("{0:D3}", -7), "-007"},
      {engine::Format("{0:D2}", 123), "123"},
      {engine::Format("{0:F1}K", 1500 / 1000.0f), "1.5K"},
      {engine::Format("{0:F1}", 999.999f), "1000.0"},  // the float is 999.9990234375
      {engine::Format("{0:F1}", 0.25), "0.3"},         // an exact tie goes away from zero
      {engine::Format("{0:F1}", -0.25f), "-0.3"},
      {engine::Format("{0:F1}", -0.04f), "0.0"},
      {engine::Format("{0:#,###.##}", 0.5f), ".5"},
      {engine::Format("{0:#,###.##}", 0.0f), ""},
      {engine::Format("{0:#,###.##}", 1234567.125), "1,234,567.13"},
      {engine::Format("{0:#,###.##}", 1000), "1,000"},
      {engine::Format("{0:0}", 2.5f), "3"},
      {engine::Format("{0} {1}", true, false), "True False"},
      // The default float text is the shortest that reads back at the value's own precision.
      {engine::Format("{0},{1},{2}", 0.1f, 0.1, 1.0f / 3), "0.1,0.1,0.33333334"},
      {engine::Format("{0} {1} {2}", 1e20f, 0.00001f, -0.0f), "1E+20 1E-05 -0"},
      {engine::Format("{0}:{1}", std::string("revenue"), int64_t{9'000'000'000}), "revenue:9000000000"},
      {engine::Format("{{{0}}}", "x"), "{x}"},
  };
  // All texts are already built by now; a mismatch is recorded and the remaining cases are still
  // compared.
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Format, MalformedPatternsThrow) {
  // In turn: an index with no argument, a brace never closed, D on a fractional type, and a format
  // letter that is not supported.
  EXPECT_THROW(engine::Format("{1}", 0), std::invalid_argument);
  EXPECT_THROW(engine::Format("{0", 0), std::invalid_argument);
  EXPECT_THROW(engine::Format("{0:D2}", 1.5f), std::invalid_argument);
  EXPECT_THROW(engine::Format("{0:X}", 1), std::invalid_argument);
}

TEST(Format, PrecisionsOutsideZeroToNinetyNineThrow) {
  // The extremes matter: -2147483648 cannot be negated in 32 bits, and 99999999999 does not fit in
  // them, so neither may wrap round into the valid range.
  for (const char* pattern : {"{0:F-9}", "{0:F-1}", "{0:D-1}", "{0:D-2147483648}", "{0:F100}", "{0:D100}",
                              "{0:F99999999999}", "{0:N-3}"}) {
    SCOPED_TRACE(pattern);
    EXPECT_THROW(engine::Format(pattern, 1.5), std::invalid_argument);
    // D refuses a fractional value anyway, so for the D patterns only this integer call proves
    // that the precision is checked.
    EXPECT_THROW(engine::Format(pattern, 5), std::invalid_argument);
  }
  // Both ends of the range are valid. F0 takes the tie 1.5 to 2, and D99 below pads 5 with 98
  // zeros.
  EXPECT_EQ(engine::Format("{0:F0}|{1:D0}", 1.5, 5), "2|5");
  EXPECT_EQ(engine::Format("{0:D99}", 5).size(), 99u);
  // FixedText is called without a pattern here, so it has to check the precision too.
  EXPECT_THROW(engine::FixedText(1.5, -9), std::invalid_argument);
}

TEST(DateTimeText, GeneralEnUsTextIsWrittenAndReadBack) {
  const auto afternoon = engine::DateTime::FromCivil(2024, 3, 7, 16, 5, 9);
  ASSERT_TRUE(afternoon);
  EXPECT_EQ(afternoon->ToGeneralText(), "3/7/2024 4:05:09 PM");
  // The whole result is compared, not the value inside: a failed parse would be empty and so
  // differ from afternoon.
  EXPECT_EQ(engine::DateTime::ParseGeneral("3/7/2024 4:05:09 PM"), afternoon);
  EXPECT_EQ(afternoon->ToSortableText(), "2024/03/07 16:05:09");
  EXPECT_EQ(engine::DateTime::ParseSortable("2024/03/07 16:05:09"), afternoon);

  // The 12-hour clock has no zero: hour 0 is 12 AM and hour 12 is 12 PM. The 1969 case lies before
  // the Unix epoch.
  for (const auto& [year, month, day, hour, text] : {std::tuple{2023, 12, 31, 0, "12/31/2023 12:00:00 AM"},
                                                     std::tuple{1969, 7, 20, 12, "7/20/1969 12:00:00 PM"}}) {
    const auto time = engine::DateTime::FromCivil(year, month, day, hour);
    EXPECT_EQ(time->ToGeneralText(), text);
    EXPECT_EQ(engine::DateTime::ParseGeneral(text), time);
  }
}

TEST(DateTimeText, AFailedParseIsReportedAsNoValue) {
  // Parsing is strict: the time is required, February 30 is refused even in a leap year, hour 0
  // does not exist with PM, and lower-case "pm" or a trailing space fails.
  for (const char* text :
       {"", "3/7/2024", "13/7/2024 4:05:09 PM", "2/30/2024 4:05:09 PM", "3/7/2024 0:05:09 PM",
        "3/7/2024 4:05:09 pm", "3/7/2024 4:05:09 PM ", "2024-03-07T16:05:09"})
    EXPECT_FALSE(engine::DateTime::ParseGeneral(text)) << text;
}

TEST(Rounding, HalfToEvenInSinglePrecision) {
  // 2.4999998 and 2.5000002 are the floats right beside 2.5, so only the exact tie goes to the
  // even side. 16777216 is 2^24, where floats have no fraction left and must come back unchanged.
  const std::pair<float, float> cases[] = {
      {2.5f, 2}, {3.5f, 4},       {-2.5f, -2},     {0.5f, 0},
      {1.5f, 2}, {2.4999998f, 2}, {2.5000002f, 3}, {16777216.0f, 16777216.0f}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(engine::RoundHalfToEven(value), expected) << value;
  // A draw of 250 between bounds stepped by 100: 2.5 steps round to 2, so 200; 350 gives 400.
  EXPECT_EQ(engine::RoundHalfToEven(250 / 100.0f) * 100, 200);
  EXPECT_EQ(engine::RoundHalfToEven(350 / 100.0f) * 100, 400);
}

}  // namespace
