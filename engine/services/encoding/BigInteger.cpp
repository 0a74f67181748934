/*
 * Wraps GMP integers as a value type with decimal text at its edges. Parse turns malformed text
 * into 0 and ToInt64 saturates, so neither reports a loss to the caller; division by zero is the
 * case that throws.
 */
#include "engine/services/encoding/BigInteger.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

BigInteger::BigInteger(int64_t value) {
  // mpz_class takes a long; on every target here long is 64 bits.
  static_assert(sizeof(long) == sizeof(int64_t));
  _value = static_cast<long>(value);
}

BigInteger BigInteger::Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  const bool negative = text[0] == '-';
  // Only one sign is removed: "+-5" leaves "-5", which fails the digit check and reads 0.
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  // GMP itself would skip blanks between digits, so the digits are checked here.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {};
  // The explicit base 10 keeps leading zeros from selecting octal, so "010" is 10.
  mpz_class value(std::string(text), 10);
  if (negative) value = -value;
  return BigInteger(std::move(value));
}

std::string BigInteger::ToString() const {
  return _value.get_str(10);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  // GMP's operators return unevaluated expressions; naming mpz_class computes the sum here.
  return BigInteger(mpz_class(a._value + b._value));
}
BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  return BigInteger(mpz_class(a._value - b._value));
}
BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  return BigInteger(mpz_class(a._value * b._value));
}
bool operator==(const BigInteger& a, const BigInteger& b) {
  return cmp(a._value, b._value) == 0;
}
std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  // cmp promises only the sign of its result, so it is compared with 0.
  return cmp(a._value, b._value) <=> 0;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  // GMP would raise a fatal signal on a zero divisor, not a C++ exception.
  if (b._value == 0) throw std::domain_error("BigInteger division by zero");
  mpz_class quotient;
  // The tdiv form drops the fraction: -7 / 2 gives -3, where floor division gives -4.
  mpz_tdiv_q(quotient.get_mpz_t(), a._value.get_mpz_t(), b._value.get_mpz_t());
  return BigInteger(std::move(quotient));
}

int64_t BigInteger::ToInt64() const {
  static const mpz_class kMax(std::to_string(INT64_MAX));
  static const mpz_class kMin(std::to_string(INT64_MIN));
  if (_value > kMax) return INT64_MAX;
  if (_value < kMin) return INT64_MIN;
  // The bounds checks above guarantee that stoll cannot go out of range.
  return std::stoll(_value.get_str());
}

}  // namespace engine
