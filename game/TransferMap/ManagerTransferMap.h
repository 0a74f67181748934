#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

// The world map scene's coordinator: the player's currencies as the map pays and earns them, the
// unlocked-store count and whether a store's opening animation runs. Only a live instance counts.
class ManagerTransferMap : public engine::Behaviour {
 public:
  static ManagerTransferMap* Instance();
  // True while a live map runs its transfer into a store.
  static bool IsInTransfer() {
    const ManagerTransferMap* map = Instance();
    return map != nullptr && map->InTransfer();
  }

  // Money (0) goes to "SO_PlayerMoney", gems (1) to "SO_PlayerGem"; a negative amount pays. Other
  // types, or a missing variable, change nothing.
  void AddCurrencyPlayer(int32_t resourceType, int32_t amount);
  // The unlocked-store count text.
  void ShowTxtCountUnlock(int32_t n);

  int32_t PlayerGold() const { return _playerGold != nullptr ? _playerGold->Value() : 0; }
  int32_t PlayerGem() const { return _playerGem != nullptr ? _playerGem->Value() : 0; }

  // True while a store's opening animation runs: the map camera neither follows taps nor drags.
  bool InTransfer() const { return _inTransfer; }
  void SetInTransfer(bool inTransfer) { _inTransfer = inTransfer; }

  engine::Ref<engine::ui::Text> txtCountUnlock;

  template <class V>
  void VisitFields(V& v) {
    v("txtCountUnlock", txtCountUnlock);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  sharedvars::ScriptableInt* _playerGold = nullptr;
  sharedvars::ScriptableInt* _playerGem = nullptr;
  bool _inTransfer = false;
};

}  // namespace Kestrolane
