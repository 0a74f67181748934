/*
 * Changes the list first and raises OnListChanged after, so listeners find the new value already
 * set.
 */
#include "game/StoreV2/ScriptableListInt.h"

namespace Kestrolane {

void ScriptableListInt::InitDefaultValue(std::vector<int32_t> list) {
  SetValue(sharedvars::ListInt{std::move(list)});
  OnListChanged.Raise();
}

void ScriptableListInt::AddListValue(int32_t val) {
  sharedvars::ListInt value = Value();
  value.list.push_back(val);
  Assign(std::move(value));
  OnListChanged.Raise();
}

int32_t ScriptableListInt::GetIndexByValue(int32_t val) {
  const std::vector<int32_t>& list = Value().list;
  int32_t best = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    // For {10, 50, 30, 5} and val 20, best goes from index 1 to index 2; for val 60 nothing is
    // greater and the last index, 3, is returned.
    if (list[i] > val && (best < 0 || list[i] < list[static_cast<size_t>(best)]))
      best = static_cast<int32_t>(i);
  }
  return best >= 0 ? best : static_cast<int32_t>(list.size()) - 1;
}

}  // namespace Kestrolane
