#pragma once

#include <string>
#include <string_view>

#include "engine/services/encoding/BigInteger.h"

namespace Velmorant::Util {

// Short texts of large integers: three significant digits followed by a unit of letters ("A" for
// thousands, "B" for millions, ... "Z", then "AA", "AB", ...), and the way back.
class BigIntegerUtil {
 public:
  static constexpr char ALPHABET_START_CHAR = 'A';
  static constexpr int ALPHABET_COUNT = 26;
  // Longer units would stand for numbers of millions of digits; they are refused as malformed.
  static constexpr size_t MAX_UNIT_LETTERS = 4;

  // Values below 1000 are their digits; digits past the third are cut, not rounded (1234 → 1.23A).
  // A negative value is "-" followed by the text of its magnitude.
  static std::string ToUnitString(const engine::BigInteger& value);
  // Empty text gives 0; malformed text logs a warning and gives 0.
  static engine::BigInteger ParseFromUnitString(std::string_view str);
};

}  // namespace Velmorant::Util
