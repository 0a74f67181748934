/*
 * Converts the number to and from decimal text; text that fails to parse returns false before
 * Assign, so the value stays.
 */
#include "packages/sharedvars/ScriptableInt.h"

#include "engine/services/text/NumberParse.h"

namespace sharedvars {

bool ScriptableInt::ParseDataFromString(std::string_view text) {
  const auto number = engine::ParseInt32(text);
  if (!number) return false;
  Assign(*number);
  return true;
}

std::string ScriptableInt::DataString() const {
  return std::to_string(Current());
}

}  // namespace sharedvars
