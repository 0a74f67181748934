#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Model/StoreData.h"
#include "game/WorldMap/StoreBlock.h"

namespace Kestrolane {

struct OfflineRewardData;

// The world map's stores: on creation it loads every block from the offline-income record, decides
// which stores are open, marks the store played last and saves the record; later it opens new
// stores. Only a live instance counts.
class ManagerRewardOffline : public engine::Behaviour {
 public:
  static ManagerRewardOffline* instance();

  // The block at `index` in map order, or null outside the list.
  StoreBlock* GetStoreBlock(int32_t index) const;
  // The first record entry with that id, or null.
  StoreData* GetStoreDataById(int32_t id) const;
  // The name of the block just before `block` in the list; empty for the first or a missing one.
  std::string NameStoreCondition(const StoreBlock* block) const;
  // Opens store p+1: unlocked in the record, counted, loaded and shown with its unlock effect, and
  // the record saved.
  void InitBlockNewOpen(int32_t p);
  // Stamps the quit time and writes the record.
  void SaveData();

  int32_t NumBlockUnlock() const { return numBlockUnlock; }
  // The record, or null without the offline-income holder.
  OfflineRewardData* Data() const;

  std::vector<engine::Ref<StoreBlock>> _blocks;

  template <class V>
  void VisitFields(V& v) {
    v("_blocks", _blocks);
  }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void LoadBlocks();

  int32_t numBlockUnlock = 0;
};

}  // namespace Kestrolane
