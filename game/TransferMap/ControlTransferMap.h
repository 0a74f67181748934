#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// The world map's per-store decorations: a completed store shows its level object instead of its
// default one, and any completed store shows the tutorial pointers.
class ControlTransferMap : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> tutorial;
  std::vector<engine::Ref<engine::GameObject>> storeDefaultArr;
  std::vector<engine::Ref<engine::GameObject>> storeLevelArr;
  int32_t _levelMax = 0;

  template <class V>
  void VisitFields(V& v) {
    v("tutorial", tutorial);
    v("storeDefaultArr", storeDefaultArr);
    v("storeLevelArr", storeLevelArr);
    v("_levelMax", _levelMax);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane
