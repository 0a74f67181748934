#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <gmpxx.h>

namespace engine {

// A signed integer of any size, read from and written as decimal text.
class BigInteger {
 public:
  BigInteger() = default;
  // Implicit, as a widening from a built-in integer.
  BigInteger(int64_t value);

  // Blanks may surround an optional sign and decimal digits; any other text reads 0.
  static BigInteger Parse(std::string_view text);
  // Decimal digits with a '-' before a negative value; "0" for zero.
  std::string ToString() const;
  // The value when it fits in 64 bits, else the nearest 64-bit bound.
  int64_t ToInt64() const;

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Truncates toward zero; a divisor of 0 throws std::domain_error.
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b);
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

 private:
  explicit BigInteger(mpz_class value) : _value(std::move(value)) {}

  mpz_class _value;
};

}  // namespace engine
