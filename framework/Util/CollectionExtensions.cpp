/*
 * Turns text into numbers, booleans and typed lists, and runs shuffles on the engine's shared
 * random stream under a temporary seed. Parsers yield an optional: the single-value functions
 * replace a missing result with the caller's fallback, while the typed lists go through ParsedList
 * and put zero or false in its place. Signed 8 and 16 bit integers are read as 64 bits and
 * narrowed; unsigned ones have a parser of their own, since a uint64_t can exceed the int64_t
 * range. The header's shuffle templates pass their swapping loop to WithSeededStream, which lends
 * them a random source for that one call.
 */
#include "framework/Util/CollectionExtensions.h"

#include <charconv>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/services/text/NumberParse.h"

namespace Velmorant::Util {

namespace {

// Listed by hand, so the answer does not depend on the C locale as std::isspace does, and a
// negative char needs no cast.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's characters, so it must not outlive them. A text of blanks
// alone comes back empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <std::signed_integral T>
std::optional<T> ParseInteger(std::string_view text) {
  // Read wide and range checked before the cast, so a value too large for T is refused instead of
  // wrapping: "200" as int8_t yields nothing rather than -56.
  const std::optional<int64_t> value = engine::ParseInt64(text);
  if (!value || !std::in_range<T>(*value)) return std::nullopt;
  return static_cast<T>(*value);
}

// A sign is allowed; "-" only in front of a zero.
template <std::unsigned_integral T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trimmed(text);
  bool negative = false;
  // At most one sign is removed. In "+-5" the '-' is left for from_chars, which accepts no sign
  // for unsigned types, so the text is refused.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  // from_chars reports no error when it stops at a non-digit after some digits, so "12a" is caught
  // only by comparing `end` with the end of the text. A number beyond 64 bits is caught by
  // `error`.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "-0" passes as 0 and "-5" is refused; "256" is refused for uint8_t by the range check.
  if ((negative && value != 0) || !std::in_range<T>(value)) return std::nullopt;
  return static_cast<T>(value);
}

// Setting bit 0x20 turns an ASCII capital into its small letter ('T' 0x54 becomes 0x74). `lower`
// must hold small ASCII letters only, because digits and punctuation could also be matched by
// control characters.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (static_cast<char>(text[i] | 0x20) != lower[i]) return false;
  return true;
}

// Only the two words count, in any case and with blanks around them; "1" or "yes" yields nothing.
std::optional<bool> ParseBool(std::string_view text) {
  text = Trimmed(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

// A part that does not parse still takes a place as T{}, but ToList drops empty and "null" parts
// before `parse` sees them. ToByteList("1,x,,300") gives {1, 0, 0}, so an index in the list need
// not match the part's position in the text.
template <class T, class Parse>
std::vector<T> ParsedList(std::string_view s, char separator, Parse parse) {
  return CollectionExtensions::ToList<T>(
      s, [&](std::string_view part) { return parse(part).value_or(T{}); }, separator);
}

}  // namespace

bool CollectionExtensions::BoolValue(std::string_view o, bool fallback) {
  return ParseBool(o).value_or(fallback);
}
int8_t CollectionExtensions::SbyteValue(std::string_view o, int8_t fallback) {
  return ParseInteger<int8_t>(o).value_or(fallback);
}
int16_t CollectionExtensions::ShortValue(std::string_view o, int16_t fallback) {
  return ParseInteger<int16_t>(o).value_or(fallback);
}
int32_t CollectionExtensions::IntValue(std::string_view o, int32_t fallback) {
  return engine::ParseInt32(o).value_or(fallback);
}
int64_t CollectionExtensions::LongValue(std::string_view o, int64_t fallback) {
  return engine::ParseInt64(o).value_or(fallback);
}
// Out of range counts as not parsed: ByteValue("-1", 7) and ByteValue("256", 7) both give 7.
uint8_t CollectionExtensions::ByteValue(std::string_view o, uint8_t fallback) {
  return ParseInteger<uint8_t>(o).value_or(fallback);
}
uint16_t CollectionExtensions::UshortValue(std::string_view o, uint16_t fallback) {
  return ParseInteger<uint16_t>(o).value_or(fallback);
}
uint32_t CollectionExtensions::UintValue(std::string_view o, uint32_t fallback) {
  return ParseInteger<uint32_t>(o).value_or(fallback);
}
uint64_t CollectionExtensions::UlongValue(std::string_view o, uint64_t fallback) {
  return ParseInteger<uint64_t>(o).value_or(fallback);
}
float CollectionExtensions::FloatValue(std::string_view o, float fallback) {
  return engine::ParseFloat(o).value_or(fallback);
}
double CollectionExtensions::DoubleValue(std::string_view o, double fallback) {
  return engine::ParseDouble(o).value_or(fallback);
}

std::vector<std::string> CollectionExtensions::ToStringList(std::string_view s, char separator) {
  std::vector<std::string> parts;
  if (separator == '\0' || IsNullOrEmpty(s)) return parts;
  // The loop ends only when no separator is left, so n separators give n + 1 parts: "a,,b," gives
  // "a", "", "b", "". After a trailing separator `start` equals s.size(), where find returns npos
  // and substr is still valid.
  for (size_t start = 0;;) {
    const size_t end = s.find(separator, start);
    // When `end` is npos the count is far too large, and substr cuts it to the rest of the text.
    parts.emplace_back(s.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::vector<bool> CollectionExtensions::ToBoolList(std::string_view s, char separator) {
  return ParsedList<bool>(s, separator, ParseBool);
}
std::vector<float> CollectionExtensions::ToFloatList(std::string_view s, char separator) {
  return ParsedList<float>(s, separator, engine::ParseFloat);
}
std::vector<double> CollectionExtensions::ToDoubleList(std::string_view s, char separator) {
  return ParsedList<double>(s, separator, engine::ParseDouble);
}
std::vector<int8_t> CollectionExtensions::ToSbyteList(std::string_view s, char separator) {
  return ParsedList<int8_t>(s, separator, ParseInteger<int8_t>);
}
std::vector<int16_t> CollectionExtensions::ToShortList(std::string_view s, char separator) {
  return ParsedList<int16_t>(s, separator, ParseInteger<int16_t>);
}
std::vector<int32_t> CollectionExtensions::ToIntList(std::string_view s, char separator) {
  return ParsedList<int32_t>(s, separator, engine::ParseInt32);
}
std::vector<int64_t> CollectionExtensions::ToLongList(std::string_view s, char separator) {
  return ParsedList<int64_t>(s, separator, engine::ParseInt64);
}
std::vector<uint8_t> CollectionExtensions::ToByteList(std::string_view s, char separator) {
  return ParsedList<uint8_t>(s, separator, ParseInteger<uint8_t>);
}
std::vector<uint16_t> CollectionExtensions::ToUshortList(std::string_view s, char separator) {
  return ParsedList<uint16_t>(s, separator, ParseInteger<uint16_t>);
}
std::vector<uint32_t> CollectionExtensions::ToUintList(std::string_view s, char separator) {
  return ParsedList<uint32_t>(s, separator, ParseInteger<uint32_t>);
}
std::vector<uint64_t> CollectionExtensions::ToUlongList(std::string_view s, char separator) {
  return ParsedList<uint64_t>(s, separator, ParseInteger<uint64_t>);
}

void CollectionExtensions::WithSeededStream(size_t count, std::optional<int32_t> seed,
                                            const std::function<void(const RandomInt&)>& shuffle) {
  // Returns before the stream is read or seeded, and `shuffle` is not called.
  if (count < 2) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::RandomStream& random = runtime.Random();
  // Must be taken before InitState, which overwrites the state that SetState puts back below.
  const engine::RandomStream::State saved = random.GetState();
  random.InitState(seed ? *seed
                        : static_cast<int32_t>(static_cast<uint32_t>(runtime.Clock().UtcNow().Ticks())));
  // The lambda refers to the shared stream itself. A shuffle that kept it and drew after returning
  // would advance the program's own sequence.
  shuffle([&random](int32_t min, int32_t max) { return random.Range(min, max); });
  random.SetState(saved);
}

}  // namespace Velmorant::Util
