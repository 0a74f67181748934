/*
 * Collects the numbers in a new list and assigns it whole, replacing the old one.
 */
#include "packages/sharedvars/ScriptableListInt.h"

#include "engine/services/text/NumberParse.h"

namespace sharedvars {

bool ScriptableListInt::ParseDataFromString(std::string_view text) {
  ListInt parsed;
  while (true) {
    const size_t comma = text.find(',');
    if (const auto number = engine::ParseInt32(text.substr(0, comma))) parsed.list.push_back(*number);
    // Needed before the next line: npos + 1 wraps to 0, which would parse the last part forever.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  Assign(std::move(parsed));
  return true;
}

}  // namespace sharedvars
