#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Velmorant::Util {

// Switches a list of scene objects on one frame after its own object is enabled, and off the moment
// it is disabled. Missing entries are skipped.
class VisibleFollower : public engine::Behaviour {
 public:
  void SetVisibleFollowers(bool visible);

  template <class V>
  void VisitFields(V& v) {
    v("_followers", _followers);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Co_ShowFollowers();

  std::vector<engine::Ref<engine::GameObject>> _followers;
  engine::RoutineHandle _coShow;
};

}  // namespace Velmorant::Util
