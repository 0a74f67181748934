#pragma once

#include <string>
#include <string_view>

namespace engine {

// Message digests of bytes, as lower-case hex text.
// Md5Hex is also the engine's 128-bit content hash: 32 hex digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
