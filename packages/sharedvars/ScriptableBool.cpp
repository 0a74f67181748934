/*
 * Accepts exactly "true" or "false"; other text returns false and assigns nothing.
 */
#include "packages/sharedvars/ScriptableBool.h"

namespace sharedvars {

bool ScriptableBool::ParseDataFromString(std::string_view text) {
  if (text != "true" && text != "false") return false;
  Assign(text == "true");
  return true;
}

}  // namespace sharedvars
