#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// The readable text of one call to an outside service: Name("text", 3, true, [1, 2]).
// Doubles record calls in this form and the offline services write it to their event log,
// so a test and a user read the same text. Texts are quoted, with ", \, line breaks and tabs escaped, so
// one call is always one line.
void AppendArg(std::string& out, std::string_view text);
void AppendArg(std::string& out, const std::string& text);
void AppendArg(std::string& out, const char* text);
void AppendArg(std::string& out, bool value);
void AppendArg(std::string& out, int32_t value);
void AppendArg(std::string& out, int64_t value);
void AppendArg(std::string& out, float value);
void AppendArg(std::string& out, double value);

template <class T>
void AppendArg(std::string& out, const std::optional<T>& value);
template <class A, class B>
void AppendArg(std::string& out, const std::pair<A, B>& pair);
template <class T>
void AppendArg(std::string& out, const std::vector<T>& values);

template <class T>
void AppendArg(std::string& out, const std::optional<T>& value) {
  if (value) {
    AppendArg(out, *value);
  } else {
    out += "none";
  }
}

template <class A, class B>
void AppendArg(std::string& out, const std::pair<A, B>& pair) {
  AppendArg(out, pair.first);
  out += '=';
  AppendArg(out, pair.second);
}

template <class T>
void AppendArg(std::string& out, const std::vector<T>& values) {
  out += '[';
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    AppendArg(out, values[i]);
  }
  out += ']';
}

template <class... Args>
std::string CallText(std::string_view name, const Args&... args) {
  std::string out(name);
  out += '(';
  bool first = true;
  ((out += first ? "" : ", ", first = false, AppendArg(out, args)), ...);
  out += ')';
  return out;
}

}  // namespace sdk
