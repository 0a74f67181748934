/*
 * Hashes a byte string in one OpenSSL call and writes the digest as lower-case hex. The two public
 * functions differ only in the algorithm they pass to DigestHex.
 */
#include "engine/services/encoding/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

namespace {

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1)
    throw std::runtime_error("digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits go first and zeros are kept, so byte 0x0A gives "0a".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  return DigestHex(EVP_md5(), bytes);
}
std::string Sha256Hex(std::string_view bytes) {
  return DigestHex(EVP_sha256(), bytes);
}

}  // namespace engine
