/*
 * Converts between big integers and short unit texts by working on decimal digits. Letters number
 * the groups of three digits, A being 1, in a base 26 without a zero. Parsing restores the
 * magnitude, but digits cut when writing come back as zeros: 1234 becomes 1.23A and then 1230.
 */
#include "framework/Util/BigIntegerUtil.h"

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Velmorant::Util {

namespace {

void WarnNotUnitString(std::string_view str) {
  engine::Runtime::Current().GetLog().Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: " +
                                              std::string(str));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsUnitLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace

std::string BigIntegerUtil::ToUnitString(const engine::BigInteger& value) {
  if (value < engine::BigInteger(0)) return "-" + ToUnitString(engine::BigInteger(0) - value);
  std::string s = value.ToString();
  if (s.size() < 4) return s;
  // Unit counts the full groups after the leading one to three digits: 1234567 has 7 digits, so
  // unit 2 and lead 1, giving 1.23B.
  size_t unit = (s.size() - 1) / 3;
  size_t lead = (s.size() - 1) % 3 + 1;
  std::string letters;
  while (unit > 0) {
    // Subtracting 1 first makes up for the missing zero letter: unit 27 gives A, leaves 26 / 26 =
    // 1 and gives A again, so AA.
    letters.insert(letters.begin(), static_cast<char>(ALPHABET_START_CHAR + (unit - 1) % ALPHABET_COUNT));
    unit = (unit - 1) / ALPHABET_COUNT;
  }
  switch (lead) {
    case 3:
      return s.substr(0, 3) + letters;
    case 2:
      return s.substr(0, 2) + "." + s.substr(2, 1) + letters;
    default:
      return s.substr(0, 1) + "." + s.substr(1, 2) + letters;
  }
}

engine::BigInteger BigIntegerUtil::ParseFromUnitString(std::string_view str) {
  if (str.empty()) return engine::BigInteger(0);
  std::string digits;
  bool afterPoint = false;
  int decimals = 0;
  size_t unitStart = str.size();
  for (size_t i = 0; i < str.size(); ++i) {
    char c = str[i];
    if (IsDigit(c)) {
      // Leading zeros count toward the three digits too.
      if (digits.size() >= 3) {
        WarnNotUnitString(str);
        return engine::BigInteger(0);
      }
      digits.push_back(c);
      if (afterPoint) ++decimals;
    } else if (c == '.') {
      afterPoint = true;
    } else if (IsUnitLetter(c) && i > 0) {
      // The first letter ends the number, and all that follows must be unit letters. A letter at
      // the very start is refused.
      unitStart = i;
      break;
    } else {
      WarnNotUnitString(str);
      return engine::BigInteger(0);
    }
  }

  std::string_view unit = str.substr(unitStart);
  if (unit.size() > MAX_UNIT_LETTERS) {
    WarnNotUnitString(str);
    return engine::BigInteger(0);
  }
  int64_t k = 0;
  int64_t place = 1;
  for (size_t i = unit.size(); i-- > 0;) {
    if (!IsUnitLetter(unit[i])) {
      WarnNotUnitString(str);
      return engine::BigInteger(0);
    }
    // Reads the letters from the right, A as 1 to Z as 26: AA is 1 + 26 = 27.
    k += place * (unit[i] - (ALPHABET_START_CHAR - 1));
    place *= ALPHABET_COUNT;
  }
  // Reached by texts such as ".A", which have a unit but no digits.
  if (digits.empty()) {
    engine::Runtime::Current().GetLog().Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: " +
                                                std::string(str));
    return engine::BigInteger(0);
  }
  if (k > 0) {
    // Padding to three decimals multiplies by the first thousand, and each further unit adds three
    // zeros: 1.23B is 123, then 1230, then 1230000.
    if (decimals < 3) digits.append(static_cast<size_t>(3 - decimals), '0');
    digits.append(static_cast<size_t>(3 * (k - 1)), '0');
  }
  return engine::BigInteger::Parse(digits);
}

}  // namespace Velmorant::Util
