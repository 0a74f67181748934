#include "engine/services/json/JsonText.h"

#include <cmath>

#include "engine/services/text/NumberParse.h"
#include "engine/services/text/NumberText.h"

namespace engine {

namespace {

// Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole write.
std::string DumpScalar(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Dump(const nlohmann::ordered_json& value, std::string& out) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += DumpScalar(nlohmann::ordered_json(key));
        out += ':';
        Dump(member, out);
      }
      out += '}';
      break;
    }
    case nlohmann::ordered_json::value_t::array: {
      out += '[';
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        Dump(value[i], out);
      }
      out += ']';
      break;
    }
    case nlohmann::ordered_json::value_t::number_float: {
      const double number = value.get<double>();
      out += std::isfinite(number) ? ShortestText(number) : "null";
      break;
    }
    default:
      out += DumpScalar(value);
      break;
  }
}

}  // namespace

std::string DumpCompactJson(const nlohmann::ordered_json& value) {
  std::string out;
  Dump(value, out);
  return out;
}

nlohmann::ordered_json SinglePrecisionNumber(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // The double nearest to the float's shortest text prints that same text at double precision.
  return ParseDouble(ShortestText(value)).value_or(value);
}

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what,
                                                const ErrorReporter& report) {
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::parse_error& error) {
    if (report) report(std::string(what) + ": malformed JSON (" + error.what() + ")");
    return std::nullopt;
  }
}

}  // namespace engine
