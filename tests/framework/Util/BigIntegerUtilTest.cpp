/*
 * Checks the conversion between BigInteger and short texts with a letter unit, in both directions.
 * Each unit adds three decimal digits: A is 10^3, B is 10^6, Z is 10^78, and AA carries on at
 * 10^81. The text keeps three significant digits and cuts the rest, so only values that need no
 * more than three survive a round trip.
 */
#include "framework/Util/BigIntegerUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/RuntimeTest.h"

namespace {

using engine::BigInteger;
using Velmorant::Util::BigIntegerUtil;

class BigIntegerUtilTest : public engine::testing::RuntimeTest {};

// Goes through text because powers such as 10^78 fit no built-in integer. n must not be negative,
// since the cast would turn it into a huge length.
BigInteger TenTo(int n) {
  return BigInteger::Parse("1" + std::string(static_cast<size_t>(n), '0'));
}

TEST_F(BigIntegerUtilTest, UnitTexts) {
  struct Case {
    BigInteger value;
    std::string text;
  } cases[] = {
      {999, "999"},          {1000, "1.00A"},     {1234, "1.23A"},      {12345, "12.3A"},
      {999999, "999A"},      {12345678, "12.3B"}, {TenTo(78), "1.00Z"}, {TenTo(81), "1.00AA"},
      {TenTo(84), "1.00AB"}, {-1234, "-1.23A"},   {-5, "-5"},           {0, "0"},
  };
  // Digits are cut and not rounded: 12345 is 12.345A and gives 12.3A, and 999999 stays 999A
  // instead of becoming 1.00B.
  for (const Case& c : cases) EXPECT_EQ(BigIntegerUtil::ToUnitString(c.value), c.text) << c.text;
}

TEST_F(BigIntegerUtilTest, ParsesUnitTexts) {
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.23A"), BigInteger(1230));
  // The digits 123 with one decimal place under A give 123 * 10^(3-1) = 12300.
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("12.3A"), BigInteger(12300));
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("123B"), BigInteger(123000000));
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.00AA"), TenTo(81));
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("999"), BigInteger(999));
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.5"), BigInteger(15));  // the point is only skipped
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(""), BigInteger(0));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BigIntegerUtilTest, MalformedTextWarnsAndGivesZero) {
  // Each text breaks the form in its own way: four digits, a letter first, a digit after the unit,
  // a lower-case unit, a sign, and five unit letters. Negative values can therefore be written as
  // text but not read back.
  for (const char* text : {"1234", "A1", "1A2", "1a", "-5", "1AAAAA"}) {
    log.Clear();
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), BigInteger(0)) << text;
    ASSERT_EQ(log.Entries().size(), 1u) << text;
    EXPECT_EQ(log.Entries()[0].message,
              std::string("[ParseFromDigitString] Is Not Unit String!\n\nValue: ") + text);
  }
  log.Clear();
  // A lone point passes the check of the form but holds no digits, so it fails later and with a
  // different message.
  EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("."), BigInteger(0));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "[ParseFromDigitString] Failed to Parse!\n\nValue: .");
}

TEST_F(BigIntegerUtilTest, RoundTripsItsOwnTexts) {
  // The texts in between are 1.23A, 45.6B and 1.00AD, none of which loses a digit.
  for (const BigInteger& v : {BigInteger(1230), BigInteger(45600000), TenTo(90)}) {
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(BigIntegerUtil::ToUnitString(v)), v);
  }
}

}  // namespace
