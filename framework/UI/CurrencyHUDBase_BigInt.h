/*
 * Supplies the arithmetic by which the shared counter handles amounts of any size. Float factors
 * become whole ten-thousandths first, so the amount itself is never turned into a float.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/services/encoding/BigInteger.h"
#include "framework/UI/CurrencyHUDCore.h"

namespace Velmorant::UI {

struct CurrencyHUDBigIntTraits {
  using Value = engine::BigInteger;
  using Partial = engine::BigInteger;
  static constexpr int64_t BIG_INTEGER_CALC_FACTOR = 10000;

  // gain × truncate(fxCountPerValue × 10000) ÷ 10000, then held within [min, max].
  static int32_t IconCount(float fxCountPerValue, const Value& gain, int32_t min, int32_t max) {
    // With 0.8 and a gain of 7 the factor is 8000, and 56000 / 10000 gives 5; the integer counter
    // would round 5.6 to 6.
    auto factor = static_cast<int64_t>(fxCountPerValue * static_cast<float>(BIG_INTEGER_CALC_FACTOR));
    Value count = (gain * Value(factor)) / Value(BIG_INTEGER_CALC_FACTOR);
    if (count < Value(min)) return min;
    // Reached only by counts from min up to below max, so the narrowing cast can't overflow.
    if (count < Value(max)) return static_cast<int32_t>(count.ToInt64());
    return max;
  }
  // Steps of 1/10000 of the gain.
  static Value PartialAt(float elapsed, float time, const Value& gain) {
    // A quarter of the time makes 2500 steps, so a gain of 10 counts as 2.
    auto steps = static_cast<int64_t>(elapsed / time * static_cast<float>(BIG_INTEGER_CALC_FACTOR));
    return (gain * Value(steps)) / Value(BIG_INTEGER_CALC_FACTOR);
  }
  template <class List>
  static Value Shown(const Value& value, const List& infos) {
    Value sum = value;
    for (const auto& info : infos) sum = sum + info.Current;
    return sum < Value(0) ? Value(0) : sum;
  }
  static std::string ToString(const Value& value) { return value.ToString(); }
};

// A counter of an arbitrary-precision currency.
class CurrencyHUDBase_BigInt : public CurrencyHUDCore<CurrencyHUDBigIntTraits> {
 public:
  static constexpr int64_t BIG_INTEGER_CALC_FACTOR = CurrencyHUDBigIntTraits::BIG_INTEGER_CALC_FACTOR;
};

}  // namespace Velmorant::UI
