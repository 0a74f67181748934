#include "engine/services/json/JsonText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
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

// The high bit of each byte of the word that is below 0x20, at or above 0x80, a quote or a
// backslash is set in the result (the classic test for a zero byte, applied to the word and to its
// XOR with each special byte): zero when no byte needs an escape.
uint64_t EscapeMask(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  const auto zeroBytes = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  const uint64_t quote = word ^ (kOnes * '"');
  const uint64_t backslash = word ^ (kOnes * '\\');
  return (word & kHigh) | ((word - kOnes * 0x20) & ~word & kHigh) | zeroBytes(quote) | zeroBytes(backslash);
}

bool ByteNeedsEscape(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\';
}

}  // namespace

// A text without quotes, backslashes, control characters or bytes above ASCII needs no escape and
// no UTF-8 check: it is copied as it is, checked a word at a time. Every other text goes through
// the library.
void AppendJsonString(std::string_view text, std::string& out) {
  size_t at = 0;
  bool plain = true;
  for (; plain && at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    plain = EscapeMask(word) == 0;
  }
  for (; plain && at < text.size(); ++at) plain = !ByteNeedsEscape(text[at]);
  if (!plain) {
    out += DumpScalar(nlohmann::ordered_json(std::string(text)));
    return;
  }
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  out += text;
  out += '"';
}

void AppendJsonFloatingPoint(double number, std::string& out) {
  out += std::isfinite(number) ? ShortestText(number) : "null";
}

namespace {

void Dump(const nlohmann::ordered_json& value, std::string& out) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(key, out);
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
    case nlohmann::ordered_json::value_t::number_float:
      AppendJsonFloatingPoint(value.get<double>(), out);
      break;
    case nlohmann::ordered_json::value_t::string:
      AppendJsonString(value.get_ref<const std::string&>(), out);
      break;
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
