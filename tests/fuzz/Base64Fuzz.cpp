// Base64, plain and of UTF-16 text: decoding any text never fails hard, encoding and decoding give
// back the bytes, and a decoded text encodes to a text that decodes the same.
#include "engine/services/encoding/Base64.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  fuzz::Check(engine::Base64Decode(engine::Base64Encode(bytes)) == std::string(bytes), "bytes round trip");
  if (const auto decoded = engine::Base64Decode(bytes))
    fuzz::Check(engine::Base64Decode(engine::Base64Encode(*decoded)) == decoded, "decoded bytes round trip");

  if (const auto encoded = engine::Base64EncodeUtf16Le(bytes))
    fuzz::Check(engine::Base64DecodeUtf16Le(*encoded) == std::string(bytes), "a UTF-8 text round trips");
  if (const auto text = engine::Base64DecodeUtf16Le(bytes)) {
    const auto encoded = engine::Base64EncodeUtf16Le(*text);
    fuzz::Check(encoded && engine::Base64DecodeUtf16Le(*encoded) == text, "a decoded text round trips");
  }
  return 0;
}
