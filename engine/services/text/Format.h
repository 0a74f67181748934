#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of Format(): an integer, a float, a double, a bool or a text. Holds a view of a
// text argument, so it lives only for the call.
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : _value(static_cast<int64_t>(value)) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(bool value) : _value(value) {}
  FormatArg(std::string_view value) : _value(value) {}
  FormatArg(const std::string& value) : _value(std::string_view(value)) {}
  FormatArg(const char* value) : _value(std::string_view(value)) {}

  const std::variant<int64_t, float, double, bool, std::string_view>& Value() const { return _value; }

 private:
  std::variant<int64_t, float, double, bool, std::string_view> _value;
};

// Composite formatting in the one fixed en-US culture. Placeholders are "{index}" or
// "{index:format}"; "{{" and "}}" write a brace. Formats:
//   none       integers in decimal; float and double as ShortestText(); bools "True" / "False";
//              texts as they are
//   "Dn"       integers with at least n digits, sign before: "{0:D2}" of 5 gives "05"
//   "Fn"       exactly n decimals, as FixedText() (ties away from zero)
//   custom     '0' (a digit always written), '#' (a digit written when significant), ',' in the
//              integer part (groups of three), '.' (the point); the value is rounded as FixedText()
//              to the number of decimal places: "{0:00}" of 7 gives "07", "#,###.##" of 1234.5
//              gives "1,234.5", of 0.5 gives ".5" and of 0 gives "".
// A malformed pattern, a missing argument or a format that does not fit the argument throws
// std::invalid_argument: those are faults of the calling code, not of data.
std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatComposite(pattern, list);
}

}  // namespace engine
