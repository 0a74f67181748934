#include "engine/services/text/NumberParse.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace engine {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// from_chars takes no '+'; a '+' followed by another sign stays invalid.
std::string_view DropPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
  return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = DropPlus(TrimBlanks(text));
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The value of a decimal text that from_chars found out of range, read again in the "C" locale:
// strtof and strtod give infinity for an overflow and 0 or the nearest subnormal for an underflow.
template <class T>
T OutOfRangeValue(std::string_view text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string copy(text);
  if constexpr (std::is_same_v<T, float>)
    return strtof_l(copy.c_str(), nullptr, cLocale);
  else
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = DropPlus(TrimBlanks(text));
  // from_chars also reads "inf" and "nan"; a number must start with a digit or the point.
  const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (start >= text.size() || (text[start] != '.' && (text[start] < '0' || text[start] > '9')))
    return std::nullopt;
  T value{};
  const auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ptr != text.data() + text.size()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range) {
    // Only an overflow is refused; a value too small for the type reads as 0 or a subnormal.
    value = OutOfRangeValue<T>(text);
    if (std::isinf(value)) return std::nullopt;
    return value;
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
  return ParseInteger<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseReal<double>(text);
}

}  // namespace engine
