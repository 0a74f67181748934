// Number texts: parsing any text never fails hard; the shortest text of any double or float reads
// back as the same value, and fixed texts of every precision are well formed.
#include <cmath>
#include <cstring>

#include "engine/services/text/NumberParse.h"
#include "engine/services/text/NumberText.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  engine::ParseInt32(text);
  engine::ParseInt64(text);
  engine::ParseFloat(text);
  if (const auto parsed = engine::ParseDouble(text)) {
    const std::string shortest = engine::ShortestText(*parsed);
    fuzz::Check(engine::ParseDouble(shortest) == parsed, "a parsed double's shortest text reads back");
  }

  if (size >= sizeof(double) + 1) {
    double value;
    std::memcpy(&value, data, sizeof value);
    float single;
    std::memcpy(&single, data, sizeof single);
    const int decimals = data[sizeof(double)] % 100;
    if (std::isfinite(value)) {
      fuzz::Check(engine::ParseDouble(engine::ShortestText(value)) == value,
                  "a double's shortest text reads back");
      const std::string fixed = engine::FixedText(value, decimals);
      fuzz::Check(engine::ParseDouble(fixed).has_value(), "a fixed text is a number");
    }
    if (std::isfinite(single))
      fuzz::Check(engine::ParseFloat(engine::ShortestText(single)) == single,
                  "a float's shortest text reads back");
  }
  return 0;
}
