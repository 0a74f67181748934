#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Config/BuyZoneConfig.h"

namespace Kestrolane {

// An object of a new store that pops up after a delay with its opening effect; once the store's
// opening has started it is shown at once.
class DelaySpawnZone : public engine::Behaviour {
 public:
  std::shared_ptr<const BuyZoneConfig> buyZoneConfig;
  float _delaySpawn = 0.0f;
  engine::Ref<engine::GameObject> _objectSpawn;
  std::string tutOpenKey;

  template <class V>
  void VisitFields(V& v) {
    v("buyZoneConfig", buyZoneConfig);
    v("_delaySpawn", _delaySpawn);
    v("_objectSpawn", _objectSpawn);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Kestrolane
