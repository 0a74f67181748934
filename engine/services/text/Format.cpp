/*
 * Expands "{index:format}" placeholders in a pattern, with "{{" and "}}" for literal braces.
 * FormatComposite scans the pattern once and passes each argument to FormatOne, which picks the
 * integer, real or plain path by the type held. Numbers take "D", "F" or a custom format of digit
 * marks. A bad pattern or format ends in Fail, which throws std::invalid_argument quoting the
 * whole pattern.
 */
#include "engine/services/text/Format.h"

#include <charconv>
#include <stdexcept>

#include "engine/services/text/NumberText.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view pattern, std::string_view why) {
  throw std::invalid_argument("Format \"" + std::string(pattern) + "\": " + std::string(why));
}

// The n of "D2" or "F1": empty gives the fallback.
int Precision(std::string_view itemFormat, int fallback, std::string_view pattern) {
  // Callers have already read the first letter, so itemFormat is never empty here.
  if (itemFormat.size() == 1) return fallback;
  int value = 0;
  const auto result = std::from_chars(itemFormat.data() + 1, itemFormat.data() + itemFormat.size(), value);
  // Comparing ptr with the end refuses trailing characters: "F2x" parses a 2 but stops early. The
  // limit of 99 also bounds how many zeros a pattern can ask for.
  if (result.ec != std::errc() || result.ptr != itemFormat.data() + itemFormat.size() || value < 0 ||
      value > 99)
    Fail(pattern, "bad precision in \"" + std::string(itemFormat) + "\"");
  return value;
}

// Only ever lengthens: "5" with a minimum of 3 gives "005", while "1234" stays as it is.
std::string PadDigits(std::string digits, size_t minimum) {
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
  return digits;
}

std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Puts a comma where the digits left are a multiple of three: "1234567" gets one with 6 left
    // and one with 3 left, giving "1,234,567". Expects digits only, without a sign.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// A custom numeric format made of '0', '#', ',' and '.'.
class CustomNumberFormat {
 public:
  CustomNumberFormat(std::string_view itemFormat, std::string_view pattern) {
    const size_t point = itemFormat.find('.');
    // Without a point, find gives npos and substr takes the whole format as the integer part.
    const std::string_view integer = itemFormat.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : itemFormat.substr(point + 1);
    for (const char c : integer) {
      if (c == ',') {
        // One comma anywhere in the integer part turns on grouping by thousands; its position does
        // not matter.
        _grouping = true;
      } else if (c == '0' || c == '#') {
        // Counts places from the first '0' on, later '#' marks included: "#,##0" needs 1 digit,
        // "0,000" needs 4, and "###" needs none.
        if (c == '0' && _minIntegerDigits == 0)
          _minIntegerDigits = 1;
        else if (_minIntegerDigits > 0)
          ++_minIntegerDigits;
      } else {
        Fail(pattern, "unknown format \"" + std::string(itemFormat) + "\"");
      }
    }
    for (const char c : fraction) {
      if (c != '0' && c != '#') Fail(pattern, "unknown format \"" + std::string(itemFormat) + "\"");
      ++_maxDecimals;
      // The last '0' sets how many decimals are kept, so "0.0#" keeps at least one and allows two.
      if (c == '0') _minDecimals = _maxDecimals;
    }
  }

  // Takes a number already printed in plain decimal and reshapes its text. With "#,##0.0#",
  // "1234.50" splits into "1234" and "50", loses the spare zero and becomes "1,234.5".
  std::string Apply(const std::string& fixedText) const {
    const bool negative = !fixedText.empty() && fixedText[0] == '-';
    const std::string magnitude = negative ? fixedText.substr(1) : fixedText;
    const size_t point = magnitude.find('.');
    std::string integer = magnitude.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : magnitude.substr(point + 1);
    while (fraction.size() > _minDecimals && fraction.back() == '0') fraction.pop_back();
    // A zero integer part counts as no digits, so "#.##" prints 0.5 as ".5"; with a '0' mark the
    // padding puts the zero back.
    if (integer == "0") integer.clear();
    integer = PadDigits(integer, _minIntegerDigits);
    if (_grouping) integer = GroupThousands(integer);
    // The sign is added last because padding and grouping would count it as a digit: "-123" would
    // become "-,123".
    std::string text = negative ? "-" + integer : integer;
    return fraction.empty() ? text : text + '.' + fraction;
  }

  int MaxDecimals() const { return static_cast<int>(_maxDecimals); }

 private:
  size_t _minIntegerDigits = 0;
  size_t _minDecimals = 0;
  size_t _maxDecimals = 0;
  bool _grouping = false;
};

std::string FormatInteger(int64_t value, std::string_view itemFormat, std::string_view pattern) {
  if (itemFormat.empty()) return std::to_string(value);
  const char kind = itemFormat[0];
  if (kind == 'D' || kind == 'd') {
    const std::string digits = std::to_string(value);
    // Pads the digits behind the sign, so -5 with "D3" gives "-005". Cutting the sign off the text
    // avoids negating the value, which would overflow for the smallest int64_t.
    if (value < 0)
      return '-' + PadDigits(digits.substr(1), static_cast<size_t>(Precision(itemFormat, 0, pattern)));
    return PadDigits(digits, static_cast<size_t>(Precision(itemFormat, 0, pattern)));
  }
  if (kind == 'F' || kind == 'f') {
    const int decimals = Precision(itemFormat, 2, pattern);
    // Appends zeros to the integer's text rather than converting to double, so large values keep
    // every digit: 5 with "F" gives "5.00".
    return decimals == 0 ? std::to_string(value)
                         : std::to_string(value) + '.' + std::string(static_cast<size_t>(decimals), '0');
  }
  const CustomNumberFormat custom(itemFormat, pattern);
  return custom.Apply(std::to_string(value));
}

template <class T>
std::string FormatReal(T value, std::string_view itemFormat, std::string_view pattern) {
  if (itemFormat.empty()) return ShortestText(value);
  const char kind = itemFormat[0];
  if (kind == 'F' || kind == 'f') return FixedText(value, Precision(itemFormat, 2, pattern));
  if (kind == 'D' || kind == 'd') Fail(pattern, "\"D\" needs an integer");
  const CustomNumberFormat custom(itemFormat, pattern);
  // Prints with the most decimals the format allows, then lets Apply trim: 2.5 with "0.0#" is
  // printed as "2.50" and ends as "2.5".
  return custom.Apply(FixedText(value, custom.MaxDecimals()));
}

std::string FormatOne(const FormatArg& arg, std::string_view itemFormat, std::string_view pattern) {
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int64_t>) {
          return FormatInteger(value, itemFormat, pattern);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return FormatReal(value, itemFormat, pattern);
        } else {
          // Refused rather than ignored, so "{0:F2}" given a text throws.
          if (!itemFormat.empty()) Fail(pattern, "a bool or a text takes no format");
          if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
          else
            return std::string(value);
        }
      },
      arg.Value());
}

}  // namespace

// Arguments may be used in any order, repeatedly or not at all. "{0:D2}:{1}" with 5 and "x" gives
// "05:x".
std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    if (c == '}') {
      // A placeholder's own '}' is skipped together with its item, so one met here must be half of
      // "}}".
      if (at + 1 >= pattern.size() || pattern[at + 1] != '}') Fail(pattern, "lone '}'");
      text += '}';
      at += 2;
      continue;
    }
    if (c != '{') {
      text += c;
      ++at;
      continue;
    }
    if (at + 1 < pattern.size() && pattern[at + 1] == '{') {
      text += '{';
      at += 2;
      continue;
    }
    // The first '}' ends the item, so a format cannot contain one.
    const size_t close = pattern.find('}', at);
    if (close == std::string_view::npos) Fail(pattern, "unclosed '{'");
    const std::string_view item = pattern.substr(at + 1, close - at - 1);
    const size_t colon = item.find(':');
    const std::string_view indexText = item.substr(0, colon);
    const std::string_view itemFormat = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must be digits and nothing else: "{}", "{ 0}" and "{0,5}" are all refused, the
    // last because parsing stops at the comma.
    if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size())
      Fail(pattern, "bad placeholder");
    if (index >= args.size()) Fail(pattern, "no argument " + std::to_string(index));
    text += FormatOne(args[index], itemFormat, pattern);
    at = close + 1;
  }
  return text;
}

}  // namespace engine
