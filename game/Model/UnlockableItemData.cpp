/*
 * Looks up zone records by a linear search over the caller's list.
 */
#include "game/Model/UnlockableItemData.h"

#include <algorithm>

namespace Kestrolane {

UnlockableItemData* UnlockableItemData::FindById(std::vector<UnlockableItemData>& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [id](const auto& item) { return item.Id == id; });
  // The pointer leads into the vector, so adding or removing records can leave it dangling.
  return found == list.end() ? nullptr : &*found;
}

bool UnlockableItemData::IsUnlockedById(std::vector<UnlockableItemData>& list, int32_t id) {
  const UnlockableItemData* item = FindById(list, id);
  return item != nullptr && item->IsUnlocked;
}

}  // namespace Kestrolane
