// Composite format patterns over one argument of each kind: a pattern either formats or throws
// std::invalid_argument, as documented; nothing else escapes.
#include <stdexcept>
#include <string>

#include "engine/services/text/Format.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view pattern = fuzz::Text(data, size);
  const engine::FormatArg args[] = {int64_t{-1234567}, 1234.5678, 0.1f, true, "text", int64_t{5}, -0.0};
  try {
    engine::FormatComposite(pattern, args);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
