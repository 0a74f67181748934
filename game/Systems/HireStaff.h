#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane {

class UpgradableItem;

// Turns the staff rows into the store: the hire row's level is the number of active staff members
// (in list order), the speed and capacity rows set their walking speed and carrying capacity from
// the staff configuration.
class HireStaff : public Initializable {
 public:
  // Applies speed and capacity now and the hires 2 s later.
  void Initialize() override;
  // Activates the hired staff (never deactivates one), then applies speed and capacity.
  void LoadStaff();
  void LoadSpeed();
  void LoadCapacity();

  void OnUpgradeStaff(int32_t level);
  void OnUpgradeSpeed(int32_t level);
  void OnUpgradeCapacity(int32_t level);

  engine::Ref<UpgradableItem> _staffUpgradableItem;
  engine::Ref<UpgradableItem> _speedStaffUpgradable;
  engine::Ref<UpgradableItem> _capacityStaffUpgradable;
  std::vector<engine::Ref<engine::GameObject>> listStaff;

  template <class V>
  void VisitFields(V& v) {
    v("_staffUpgradableItem", _staffUpgradableItem);
    v("_speedStaffUpgradable", _speedStaffUpgradable);
    v("_capacityStaffUpgradable", _capacityStaffUpgradable);
    v("listStaff", listStaff);
  }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine LoadStaffLater();
};

}  // namespace Kestrolane
