#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Number parsing in the one fixed en-US culture. Blanks (space, tab, line breaks) may surround the
// number; anything else around it fails. nullopt means the text is not a number of the type.

// An optional '+' or '-' and decimal digits; a value outside the type's range fails.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// An optional sign, digits with at most one '.', at least one digit, an optional exponent
// ("1.5e-3", "2E+4"). No digit grouping, no "NaN" or "Infinity"; a value too large for the type
// fails, one too small for it reads as 0 or the nearest subnormal, with its sign.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
