#pragma once

#include <cstdint>

namespace Gablecroft::Scripts::Components {

// The kit's own record of an unlockable item's state. The kit's items keep theirs in the save
// record's zone list instead, so nothing makes or reads this one.
struct UnlockableItemData {
  int32_t Id = 0;
  bool IsUnlocked = false;

  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
    v("IsUnlocked", IsUnlocked);
  }
};

}  // namespace Gablecroft::Scripts::Components
