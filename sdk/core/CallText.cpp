/*
 * Turns single argument values into the text that CallText joins into one line. Strings go through
 * the escaping overload, numbers through std::to_chars, which ignores the locale, so the same
 * value reads the same on any machine setting.
 */
#include "sdk/core/CallText.h"

#include <charconv>

namespace sdk {
namespace {

template <class Number>
void AppendNumber(std::string& out, Number value) {
  // The longest 64-bit integer takes 20 characters and the longest shortest-form double 24, so
  // to_chars has room and its error code needs no test.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

}  // namespace

void AppendArg(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

void AppendArg(std::string& out, const std::string& text) {
  // The conversion selects the string_view overload; passing the string itself would call this
  // function again without end.
  AppendArg(out, std::string_view(text));
}
void AppendArg(std::string& out, const char* text) {
  AppendArg(out, std::string_view(text));
}
void AppendArg(std::string& out, bool value) {
  out += value ? "true" : "false";
}
void AppendArg(std::string& out, int32_t value) {
  AppendNumber(out, value);
}
void AppendArg(std::string& out, int64_t value) {
  AppendNumber(out, value);
}
void AppendArg(std::string& out, float value) {
  AppendNumber(out, value);
}
void AppendArg(std::string& out, double value) {
  AppendNumber(out, value);
}

}  // namespace sdk
