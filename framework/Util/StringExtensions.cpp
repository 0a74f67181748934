#include "framework/Util/StringExtensions.h"

#include <cctype>

#include "engine/core/Runtime.h"
#include "engine/services/encoding/Base64.h"
#include "engine/services/encoding/Digest.h"
#include "engine/services/encoding/TextEncoding.h"

namespace Velmorant::Util {

namespace {

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string HexToBytes(std::string_view hex) {
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
  return bytes;
}

}  // namespace

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

std::string StringExtensions::ToSha256(std::string_view strOrg) {
  return engine::Base64Encode(HexToBytes(engine::Sha256Hex(strOrg)));
}

std::optional<std::string> StringExtensions::EncodeToBase64(std::string_view txt) {
  return engine::Base64EncodeUtf16Le(txt);
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64) {
  return engine::Base64DecodeUtf16Le(base64);
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
  std::string result;
  if (inValue.empty()) return result;
  result.push_back(AsciiUpper(inValue.front()));
  bool upperNext = inValue.front() == '_';
  for (const char c : inValue.substr(1)) {
    if (c == '_') {
      upperNext = true;
      continue;
    }
    result.push_back(upperNext ? AsciiUpper(c) : c);
    upperNext = false;
  }
  return result;
}

std::string StringExtensions::Short(std::string_view o, int32_t length) {
  const size_t keep = length < 0 ? 0 : static_cast<size_t>(length);
  return o.size() > keep ? std::string(o.substr(0, keep)) + "..." : std::string(o);
}

std::optional<std::string> StringExtensions::UTF8(std::string_view str) {
  const std::optional<std::string> utf16 = engine::Utf8ToUtf16Le(str);
  if (!utf16) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(str.size());
  for (size_t i = 0; i + 1 < utf16->size(); i += 2) {
    const unsigned unit =
        static_cast<unsigned char>((*utf16)[i]) | static_cast<unsigned char>((*utf16)[i + 1]) << 8;
    if (unit >= 32 && unit <= 126) {
      escaped.push_back(static_cast<char>(unit));
      continue;
    }
    escaped.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) escaped.push_back(kHex[(unit >> shift) & 0xf]);
  }
  return escaped;
}

std::string StringExtensions::Join(std::span<const std::string> texts, std::string_view delemiter) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined.append(delemiter);
    joined.append(texts[i]);
  }
  return joined;
}

engine::DateTime StringExtensions::ToDateTime(std::string_view s) {
  if (const auto parsed = engine::DateTime::ParseSortable(s)) return *parsed;
  return *engine::DateTime::FromCivil(1, 1, 1);
}

std::string StringExtensions::DateTimeToString(engine::DateTime t) {
  return t.ToSortableText();
}

void StringExtensions::LogNotJsonClass() {
  engine::Runtime::Current().GetLog().Info("Not JsonClass!!!");
}

std::optional<int32_t> StringExtensions::EnumValue(
    std::string_view text, std::span<const std::pair<std::string_view, int32_t>> names) {
  int32_t combined = 0;
  for (size_t start = 0;;) {
    const size_t end = text.find(',', start);
    const std::string_view part = TrimmedBlanks(text.substr(start, end - start));
    bool found = false;
    for (const auto& [name, value] : names) {
      if (name != part) continue;
      combined |= value;
      found = true;
      break;
    }
    if (!found) return std::nullopt;
    if (end == std::string_view::npos) return combined;
    start = end + 1;
  }
}

}  // namespace Velmorant::Util
