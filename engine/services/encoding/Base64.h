#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Base64 with the standard alphabet ("A-Za-z0-9+/") and "=" padding, over raw bytes.
std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of 4, padding only at the end, no blanks. Invalid text
// gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

// Base64 of the text's UTF-16 little-endian bytes without a byte-order mark:
// "UserData" gives "VQBzAGUAcgBEAGEAdABhAA==". Invalid UTF-8 in, or anything that does not decode
// to valid UTF-16 out, gives nullopt.
std::optional<std::string> Base64EncodeUtf16Le(std::string_view utf8);
std::optional<std::string> Base64DecodeUtf16Le(std::string_view text);

}  // namespace engine
