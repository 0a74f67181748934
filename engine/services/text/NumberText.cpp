/*
 * Writes floats and doubles as decimal text along two paths. The shortest form takes the
 * scientific digits from std::to_chars and rearranges them into plain or exponent notation. The
 * fixed form prints the exact binary value in full, then cuts and rounds the text itself. On both
 * paths NaN and the infinities leave early through one helper, because the digit handling expects
 * finite values.
 */
#include "engine/services/text/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

std::string SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out the digits of a scientific text "d.ddde+XX" as described in the header.
std::string LayOutShortest(std::string_view scientific) {
  std::string text;
  size_t at = 0;
  if (scientific[0] == '-') {
    text += '-';
    at = 1;
  }
  const size_t e = scientific.find('e');
  std::string digits;
  for (size_t i = at; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  // The exponent is "e+XX" or "e-XX"; from_chars takes no '+'.
  int exponent = 0;
  const char* exponentDigits = scientific.data() + e + 2;
  std::from_chars(exponentDigits, scientific.data() + scientific.size(), exponent);
  if (scientific[e + 1] == '-') exponent = -exponent;

  // Zero arrives as "0e+00"; the sign already put in `text` makes negative zero come out as "-0".
  if (digits == "0") return text + "0";
  if (exponent >= 15 || exponent < -4) {
    text += digits[0];
    if (digits.size() > 1) text += '.' + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
  }
  // 0.05 arrives as "5e-02": exponent -2 puts one zero between the point and the 5.
  if (exponent < 0) return text + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  const size_t integerDigits = static_cast<size_t>(exponent) + 1;
  // 1200 has digits "12" and exponent 3, so two zeros fill its four integer places; 12.5 has more
  // digits than its two places and is split by the point below.
  if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

// T selects the to_chars overload: widening a float to double first would turn 0.1f into
// 0.10000000149011612.
template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return SpecialText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return LayOutShortest(std::string_view(buffer, result.ptr));
}

// Digits after the point that the exact decimal expansion of a finite double needs.
int ExactFractionDigits(double value) {
  if (value == 0) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  // The scaled mantissa is a whole number, and a lowest set bit worth 2^-k needs k decimals. For
  // 0.25 the exponent is -1 and the bits are 2^52, so the lowest bit is -2 and two digits are
  // needed.
  const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  const int lowestBit = exponent - 53 + std::countr_zero(bits);
  return lowestBit < 0 ? -lowestBit : 0;
}

// Adds one unit in the last place to a decimal text made of digits and at most one point.
void IncrementMagnitude(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  // Reached only when every digit was a 9: "9.9" has become "0.0" and now turns into "10.0".
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string ShortestText(float value) {
  return Shortest(value);
}
std::string ShortestText(double value) {
  return Shortest(value);
}

std::string FixedText(double value, int decimals) {
  if (decimals < 0) throw std::invalid_argument("FixedText: negative decimals " + std::to_string(decimals));
  if (!std::isfinite(value)) return SpecialText(value);
  const double magnitude = std::fabs(value);
  const int exactDigits = ExactFractionDigits(magnitude);
  // Largest double: 309 integer digits; smallest: 1074 fraction digits.
  std::string digits(330 + static_cast<size_t>(std::max(exactDigits, decimals)), '\0');
  // Printing at least the exact digits leaves to_chars nothing to round, so the rounding below
  // happens once.
  const int printed = std::max(exactDigits, decimals);
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                    std::chars_format::fixed, printed);
  digits.resize(static_cast<size_t>(result.ptr - digits.data()));

  // More exact digits than wanted also means there is a point to find. With ties going away from
  // zero, the first dropped digit decides alone: 0.25 to one decimal drops the 5, and "0.2"
  // becomes "0.3".
  if (exactDigits > decimals) {
    const size_t point = digits.find('.');
    const char firstDropped = digits[point + 1 + static_cast<size_t>(decimals)];
    digits.resize(decimals == 0 ? point : point + 1 + static_cast<size_t>(decimals));
    if (firstDropped >= '5') IncrementMagnitude(digits);
  }
  const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
  return (std::signbit(value) && !allZero) ? '-' + digits : digits;
}

}  // namespace engine
