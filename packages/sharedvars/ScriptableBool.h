#pragma once

#include "packages/sharedvars/ScriptableVariable.h"

namespace sharedvars {

// A flag ("input_enable", "input_sprint", "jump"), saved as "true" or "false".
class ScriptableBool : public ScriptableVariable<bool> {
 public:
  ScriptableBool(std::string name, std::string id, bool initial = false)
      : ScriptableVariable(std::move(name), std::move(id), initial) {}

  bool ParseDataFromString(std::string_view text) override;
  std::string DataString() const override { return Current() ? "true" : "false"; }
};

}  // namespace sharedvars
