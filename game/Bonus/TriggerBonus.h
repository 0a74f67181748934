#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/Bonus/ManagerBonus.h"
#include "game/Config/BonusRewardConfig.h"
#include "game/Interaction/InteractionZone.h"

namespace Kestrolane {

// A rewarded pickup on the store floor: it shows the model of its kind, lives `durationOfReward`
// seconds (paused while the player stands on it) and, 0.25 s after the player steps on it, offers
// its bonus. The grant raises the kind's event and removes the pickup.
class TriggerBonus : public InteractionZone {
 public:
  static constexpr float kShowDelaySeconds = 0.25f;

  // Shows the model of typeBonus, hides the other two.
  void ShowTriggerBonus();
  // Grants the bonus: money raises "ADD_MONEY" (moneyReward, true); speed and cleaner raise
  // "SHOW_SEGWAY" or "SHOW_STAFF_CLEANER" with the coordinator's seconds, when it and its GameConfig
  // exist. The pickup is removed either way.
  void HideTriggerBonus();
  // The grant as the offer panel's after-payment action: bound to this pickup by handle, so it does
  // nothing once the pickup is gone.
  engine::Action<> GrantAction();

  bool IsCountDown() const { return isCountDown; }
  float Duration() const { return _duration; }

  // Editor fields.
  ManagerBonus::TypeBonus typeBonus = ManagerBonus::TypeBonus::Money;
  engine::Ref<engine::GameObject> _itemSpeed;
  engine::Ref<engine::GameObject> _itemMoney;
  engine::Ref<engine::GameObject> _itemStaffCleaner;
  int32_t moneyReward = 0;
  std::shared_ptr<const BonusRewardConfig> _bonusRewardConfig;

  template <class V>
  void VisitFields(V& v) {
    v("typeBonus", typeBonus);
    v("_itemSpeed", _itemSpeed);
    v("_itemMoney", _itemMoney);
    v("_itemStaffCleaner", _itemStaffCleaner);
    v("moneyReward", moneyReward);
    v("_bonusRewardConfig", _bonusRewardConfig);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine waitToShow();
  // The display's offer panel of this pickup's kind opens with the grant, or hides.
  void ShowPanel();
  void HidePanel();

  bool isCountDown = false;
  float _duration = 0.0f;
  engine::RoutineHandle _waitToShow;
};

}  // namespace Kestrolane
