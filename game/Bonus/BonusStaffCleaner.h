#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// Brings the store's bonus cleaner in while the cleaner bonus runs: "SHOW_STAFF_CLEANER" (seconds)
// places it at its start point and shows the countdown, "HIDE_STAFF_CLEANER" sends it away.
class BonusStaffCleaner : public engine::Behaviour {
 public:
  static constexpr const char* SHOW_STAFF_CLEANER = "SHOW_STAFF_CLEANER";
  static constexpr const char* HIDE_STAFF_CLEANER = "HIDE_STAFF_CLEANER";

  void ShowStaffCleaner(float time);
  void HideStaffCleaner();

  // Editor fields.
  engine::Ref<engine::GameObject> _staffCleaner;
  engine::Ref<engine::GameObject> posStartStaff;

  template <class V>
  void VisitFields(V& v) {
    v("_staffCleaner", _staffCleaner);
    v("posStartStaff", posStartStaff);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
