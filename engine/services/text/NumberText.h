#pragma once

#include <string>

namespace engine {

// Number texts of the one fixed en-US culture: "." as the decimal separator, "-" as the sign.

// The shortest text that reads back as the same value at the value's own precision (so a float is
// shortest at single precision: 0.1f gives "0.1"). Fixed notation while the decimal exponent lies
// in [-4, 15), else "1.5E+20" / "1E-05" (sign always, at least two exponent digits). NaN and the
// infinities give "NaN", "Infinity", "-Infinity"; negative zero gives "-0".
// Both the JSON record writer and the composite format's default number text use these.
std::string ShortestText(float value);
std::string ShortestText(double value);

// Exactly `decimals` digits after the point (none and no point for 0). The exact binary value is
// rounded, ties away from zero: 999.999f (999.9990234375) gives "1000.0" with one decimal, 0.25
// gives "0.3". A result whose digits are all zero carries no sign. Negative decimals throw
// std::invalid_argument.
std::string FixedText(double value, int decimals);

}  // namespace engine
