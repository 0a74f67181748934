#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Config/OfflineRewardConfig.h"
#include "game/Model/OfflineRewardData.h"

namespace Kestrolane {

// The world map's offline-income record under "data_reward_offline", kept by the first instance
// for the whole run. A later copy destroys its object at the end of the frame but still loads once.
class PlayerRewardOffline : public engine::Behaviour {
 public:
  static PlayerRewardOffline* instance();

  // Reads the record (rebuilding it for a newer configuration) or makes a new one, opens the first
  // store and stores it, keeping LastTimeQuit as it was read so the time away counts as offline.
  void LoadData();
  // Rebuilds Stores in the configuration's order, keeping the flags and income of the ids that stay.
  void UpdateDataForNewConfig();
  // Sets LastTimeQuit to now, stores the record and flushes the store.
  void SaveData();

  const std::shared_ptr<const OfflineRewardConfig>& offlineRewardConfig() const {
    return _offlineRewardConfig;
  }

  OfflineRewardData offlineRewardData;

  template <class V>
  void VisitFields(V& v) {
    v("_offlineRewardConfig", _offlineRewardConfig);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Store() const;

  std::shared_ptr<const OfflineRewardConfig> _offlineRewardConfig;
};

}  // namespace Kestrolane
