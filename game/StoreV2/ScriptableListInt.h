#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "packages/sharedvars/ScriptableListInt.h"

namespace Kestrolane {

// The game's shared number list: the package's list, saved as {"list":[…]} with a flush, with a
// change event of its own for the list operations below.
class ScriptableListInt : public sharedvars::ScriptableListInt {
 public:
  using sharedvars::ScriptableListInt::ScriptableListInt;

  // The value becomes a list holding `list` (saved as the asset's policy says); raises OnListChanged.
  void InitDefaultValue(std::vector<int32_t> list);
  // Appends `val` to the list in place; raises OnListChanged.
  void AddListValue(int32_t val);
  // The index of the smallest element greater than `val` (the first of equal ones); when none is
  // greater, the last index (-1 for an empty list).
  int32_t GetIndexByValue(int32_t val);

  engine::Event<> OnListChanged;
};

}  // namespace Kestrolane
