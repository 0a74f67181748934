#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Conversions between UTF-8 text and UTF-16 little-endian bytes (no byte-order mark). Invalid
// input (a malformed or overlong UTF-8 sequence, an encoded surrogate, an unpaired UTF-16
// surrogate, an odd byte count) gives nullopt.
std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8);
std::optional<std::string> Utf16LeToUtf8(std::string_view utf16Le);

// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace engine
