#pragma once

#include "engine/math/Vector2.h"
#include "packages/sharedvars/ScriptableVariable.h"

namespace sharedvars {

// A two-component vector ("input_move", "look"), saved as "x,y" in shortest float texts. Any change
// of a component counts as a change.
class ScriptableVector2 : public ScriptableVariable<engine::Vector2> {
 public:
  ScriptableVector2(std::string name, std::string id, engine::Vector2 initial = {})
      : ScriptableVariable(std::move(name), std::move(id), initial) {}

  bool ParseDataFromString(std::string_view text) override;
  std::string DataString() const override;
};

}  // namespace sharedvars
