/*
 * Builds each id from two 64-bit draws of a SplitMix64 sequence, whose whole state is one counter,
 * laid out as sixteen bytes, high byte first.
 */
#include "engine/services/random/GuidGenerator.h"

namespace engine {

uint64_t GuidGenerator::Next() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string GuidGenerator::NewGuid() {
  uint8_t bytes[16];
  const uint64_t high = Next();
  const uint64_t low = Next();
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<uint8_t>(high >> (56 - 8 * i));
    bytes[8 + i] = static_cast<uint8_t>(low >> (56 - 8 * i));
  }
  // Byte 6 keeps its low four bits, so 0xAB becomes 0x4B; byte 8 keeps six, so the fourth group
  // starts with 8, 9, a or b.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace engine
