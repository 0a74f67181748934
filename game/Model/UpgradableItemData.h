#pragma once

#include <cstdint>

namespace Kestrolane {

// The saved level of one upgrade.
struct UpgradableItemData {
  int32_t Id = 0;
  int32_t UpgradeLevel = 0;

  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
    v("UpgradeLevel", UpgradeLevel);
  }
};

}  // namespace Kestrolane
