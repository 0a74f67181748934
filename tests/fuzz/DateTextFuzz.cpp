// Date texts in both forms: parsing never fails hard, and a parsed date prints a text that parses
// back to the same date.
#include "engine/services/time/DateTime.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (const auto general = engine::DateTime::ParseGeneral(text)) {
    const std::string printed = general->ToGeneralText();
    const auto reread = engine::DateTime::ParseGeneral(printed);
    fuzz::Check(reread && reread->ToGeneralText() == printed, "a general date text reads back");
  }
  if (const auto sortable = engine::DateTime::ParseSortable(text)) {
    const std::string printed = sortable->ToSortableText();
    const auto reread = engine::DateTime::ParseSortable(printed);
    fuzz::Check(reread && reread->ToSortableText() == printed, "a sortable date text reads back");
  }
  return 0;
}
