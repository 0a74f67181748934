#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Config/BonusRewardConfig.h"

namespace Kestrolane {

// The spawner of the rewarded pickups of a store scene: once the coordinator switches a kind on,
// a pickup of that kind appears every interval at one of the kind's spawn points, each point used
// once per pass. Only a live spawner counts as the instance; the first one registers.
class ManagerBonus : public engine::Behaviour {
 public:
  enum class TypeBonus { Money = 0, Speed = 1, StaffCleaner = 2 };
  friend constexpr std::array<TypeBonus, 3> EnumValues(TypeBonus) {
    return {TypeBonus::Money, TypeBonus::Speed, TypeBonus::StaffCleaner};
  }

  static ManagerBonus* Instance();

  // Start the kind's endless spawn routine (the cleaner only when this store offers it).
  void TurnOnRewardMoney();
  void TurnOnRewardSpeed();
  void TurnOnHireStaffCleaner();
  // Places one pickup: a point drawn from the pass's working list (refilled from `listTrans` when
  // empty), then a template drawn from `objBonus`, at the point's world pose. The point leaves the
  // working list also without templates.
  void SpawnBonus(const std::vector<engine::Ref<engine::GameObject>>& listTrans,
                  std::vector<engine::Ref<engine::GameObject>>& listTempTrans,
                  const std::vector<std::shared_ptr<const engine::Template>>& objBonus);

  bool AlreadyAdsRVMoney = false;
  bool AlreadyAdsRVSpeed = false;
  bool AlreadyAdsRVStaffCleaner = false;

  // Editor fields.
  std::vector<std::shared_ptr<const engine::Template>> _bonusMoney;
  std::vector<std::shared_ptr<const engine::Template>> _bonusSpeed;
  std::vector<std::shared_ptr<const engine::Template>> _bonusStaffCleaner;
  std::vector<engine::Ref<engine::GameObject>> _listPointMoney;
  std::vector<engine::Ref<engine::GameObject>> _listPointSpeed;
  std::vector<engine::Ref<engine::GameObject>> _listPointStaffCleaner;
  bool isHaveRewardStaffCleaner = false;
  std::shared_ptr<const BonusRewardConfig> _bonusRewardConfig;

  template <class V>
  void VisitFields(V& v) {
    v("_bonusMoney", _bonusMoney);
    v("_bonusSpeed", _bonusSpeed);
    v("_bonusStaffCleaner", _bonusStaffCleaner);
    v("_listPointMoney", _listPointMoney);
    v("_listPointSpeed", _listPointSpeed);
    v("_listPointStaffCleaner", _listPointStaffCleaner);
    v("isHaveRewardStaffCleaner", isHaveRewardStaffCleaner);
    v("_bonusRewardConfig", _bonusRewardConfig);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine SetRewardMoney();
  engine::Routine SetRewardSpeed();
  engine::Routine SetHireStaffCleaner();

  float _intervalRVMoney = 0.0f;
  float _intervalRVSpeed = 0.0f;
  float _intervalRVStaffCleaner = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> _listTempPointMoney;
  std::vector<engine::Ref<engine::GameObject>> _listTempPointSpeed;
  std::vector<engine::Ref<engine::GameObject>> _listTempPointStaffCleaner;
};

}  // namespace Kestrolane
