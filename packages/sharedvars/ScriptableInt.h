#pragma once

#include <cstdint>

#include "packages/sharedvars/ScriptableVariable.h"

namespace sharedvars {

// A whole number ("SO_PlayerMoney", "SO_PlayerGem"), saved as its decimal text.
class ScriptableInt : public ScriptableVariable<int32_t> {
 public:
  ScriptableInt(std::string name, std::string id, int32_t initial = 0)
      : ScriptableVariable(std::move(name), std::move(id), initial) {}

  bool ParseDataFromString(std::string_view text) override;
  std::string DataString() const override;
};

}  // namespace sharedvars
