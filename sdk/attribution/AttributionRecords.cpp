/*
 * Parses the attribution secret from text and writes attribution records as braced text. Parsing
 * strips the decoration, splits at commas and accepts the result only if every part is a whole
 * number.
 */
#include "sdk/attribution/AttributionRecords.h"

#include <charconv>
#include <vector>

#include "sdk/core/CallText.h"

namespace sdk {
namespace {

// std::from_chars takes no leading plus sign, so one is removed first. Empty text, a number beyond
// 64 bits and trailing characters ("12x") all give nullopt.
std::optional<int64_t> ParseWholeInt64(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<AttributionSecret> AttributionSecret::Parse(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  std::string cleaned;
  for (char c : text) {
    // Removal applies everywhere, so "1 2" becomes 12 and not two numbers.
    if (c != ' ' && c != '(' && c != ')') cleaned += c;
  }
  std::vector<int64_t> numbers;
  size_t from = 0;
  while (true) {
    size_t comma = cleaned.find(',', from);
    // At the last part comma is npos; the huge count is cut by substr to what remains. A trailing
    // comma leaves an empty last part, which fails.
    auto number = ParseWholeInt64(std::string_view(cleaned).substr(from, comma - from));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (numbers.size() != 5) return std::nullopt;
  // "(1, 2, 3, 4, 5)" gives Id 1 and Info {2, 3, 4, 5}.
  return AttributionSecret{numbers[0], {numbers[1], numbers[2], numbers[3], numbers[4]}};
}

void AppendArg(std::string& out, const AttributionConfig& config) {
  out += "{token=";
  out += config.AppToken.empty() ? "empty" : "set";
  out += ", environment=";
  // A value added to this enum would print as Production until it gets its own branch here.
  out += config.Environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
  out += ", logLevel=";
  out += config.LogLevel == AttributionLogLevel::Info ? "Info" : "Error";
  out += ", background=";
  AppendArg(out, config.SendInBackground);
  out += ", secret=";
  out += config.Secret ? "set" : "none";
  out += '}';
}

void AppendArg(std::string& out, const AttributionAdRevenue& revenue) {
  out += "{source=";
  AppendArg(out, revenue.Source);
  out += ", revenue=";
  AppendArg(out, revenue.Revenue);
  out += ", currency=";
  AppendArg(out, revenue.Currency);
  out += ", network=";
  AppendArg(out, revenue.Network);
  out += ", unit=";
  AppendArg(out, revenue.AdUnit);
  out += ", placement=";
  AppendArg(out, revenue.Placement);
  out += '}';
}

}  // namespace sdk
