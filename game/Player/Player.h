#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/tween/Tween.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Kestrolane {

class MoverAnimations;

// The player figure's hub: its goods and cart stacks, its animation driver and the player's two
// currencies, kept in the shared variables "SO_PlayerMoney" and "SO_PlayerGem". Rewards arrive on the
// event bus ("ADD_MONEY", "ADD_GEM"); with their effect they count up after the fly-in, one count-up
// at a time for both currencies.
class Player : public engine::Behaviour {
 public:
  static constexpr const char* ADD_MONEY = "ADD_MONEY";
  static constexpr const char* ADD_GEM = "ADD_GEM";
  static constexpr const char* TRIGGER_MONEY_FX = "TRIGGER_MONEY_FX";
  static constexpr const char* TRIGGER_GEM_FX = "TRIGGER_GEM_FX";

  // Nothing carried: the goods stack and the cart stack are empty (a missing stack holds nothing).
  bool IsEmptyHand() const;
  Kestrolane::Inventory* Inventory() const { return _inventory.Get(); }
  Kestrolane::ManagerCart* ManagerCart() const { return _managerCart.Get(); }
  // The figure's bill emitter; its template names the pool of the bills the player pays with.
  Kestrolane::MoneyGenerator* MoneyGenerator() const { return _moneySpawner.Get(); }
  // The value of "SO_PlayerMoney"; 0 without the variable.
  int32_t CurrentMoney() const;
  int32_t CurrentGem() const;
  engine::Animator* GetAnimator() const;

  // The listeners of "ADD_MONEY" and "ADD_GEM": with showFx a count-up, else added at once.
  void AddMoney(int32_t value, bool showFx);
  void AddGem(int32_t gem, bool showFx);
  void AddMoneyValue(int32_t value);
  void AddDiamondValue(int32_t value);
  // Sets the money; the rise, if any, counts for the daily quest "CollectCash".
  void SetMoneyValue(int32_t value);
  // Takes money away (no lower bound); 0 changes nothing.
  void RemoveMoney(int32_t amount);
  void UpdateWalletOfResourceCount(int32_t money);
  // Length of the "input_move" vector; 0 without the variable.
  float GetInputMagnitude() const;

  // Editor fields.
  engine::Ref<Kestrolane::Inventory> _inventory;
  engine::Ref<Kestrolane::MoneyGenerator> _moneySpawner;
  engine::Ref<Kestrolane::ManagerCart> _managerCart;
  engine::Ref<MoverAnimations> moverAnimations;
  float smoothDuration = 0.3f;
  float delay = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_inventory", _inventory);
    v("_moneySpawner", _moneySpawner);
    v("_managerCart", _managerCart);
    v("moverAnimations", moverAnimations);
    v("smoothDuration", smoothDuration);
    v("delay", delay);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Currency { Money, Gem };
  // Completes a running count-up, then counts `amount` up after `delay` over `smoothDuration`.
  void CountUp(Currency currency, int32_t amount);
  // Money gained, whatever the path, for the daily quest "CollectCash". The quest system hooks in
  // here alone.
  void OnCashCollected(int32_t amount);

  tween::Tween _smoothTween;
  sharedvars::ScriptableVector2* _inputMove = nullptr;
  sharedvars::ScriptableInt* _playerGold = nullptr;
  sharedvars::ScriptableInt* _playerGem = nullptr;
  ScriptablePlayer* _playerRef = nullptr;
};

}  // namespace Kestrolane
