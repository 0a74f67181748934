#include "engine/services/json/JsonText.h"

#include <cmath>
#include <utility>
#include <vector>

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

bool JsonDepthExceeds(const nlohmann::ordered_json& value, size_t limit) {
  std::vector<std::pair<const nlohmann::ordered_json*, size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    if (depth + 1 > limit) return true;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what,
                                                const ErrorReporter& report) {
  std::optional<nlohmann::ordered_json> json;
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::exception& error) {
    if (report) report(std::string(what) + ": malformed JSON (" + error.what() + ")");
    return std::nullopt;
  }
  if (JsonDepthExceeds(*json, kMaxJsonDepth)) {
    if (report)
      report(std::string(what) + ": malformed JSON (nested deeper than " + std::to_string(kMaxJsonDepth) +
             " levels)");
    return std::nullopt;
  }
  return json;
}

}  // namespace engine
