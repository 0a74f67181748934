/*
 * Converts the vector to and from its two-number text.
 */
#include "packages/sharedvars/ScriptableVector2.h"

#include "engine/services/text/NumberParse.h"
#include "engine/services/text/NumberText.h"

namespace sharedvars {

bool ScriptableVector2::ParseDataFromString(std::string_view text) {
  // Splits at the first comma: "0.5,1" gives "0.5" and "1".
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const auto x = engine::ParseFloat(text.substr(0, comma));
  const auto y = engine::ParseFloat(text.substr(comma + 1));
  // Both halves are parsed before Assign, so a text with one bad half leaves the old value whole.
  if (!x || !y) return false;
  Assign({*x, *y});
  return true;
}

std::string ScriptableVector2::DataString() const {
  return engine::ShortestText(Current().x) + "," + engine::ShortestText(Current().y);
}

}  // namespace sharedvars
