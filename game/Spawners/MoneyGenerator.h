#pragma once

#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Item/ItemMoverToTargetPosition.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

// Sends pooled bills from a customer, a staff member or the player to a place on a pile.
class MoneyGenerator : public engine::Behaviour {
 public:
  // A bill from the pool named after the template, under `target`, starting at the spawn point with
  // the template's rotation and flying to `position` in world space; with `disableOnTarget` it goes
  // back to its pool once it lands. Null when the pool gives none.
  engine::GameObject* MoveToTarget(engine::Transform* target, engine::Vector3 position, bool disableOnTarget);

  const std::shared_ptr<const engine::Template>& MoneyTemplate() const { return _moneyTemplate; }
  engine::Transform* SpawnPoint() const;
  engine::Vector3 SpawnPointPosition() const;
  float AddedMoneyDuration() const { return _addedMoneyDuration; }

  // Editor fields.
  std::shared_ptr<const engine::Template> _moneyTemplate;
  engine::Ref<engine::GameObject> _spawnPoint;
  ItemMoverToTargetPosition _mover;
  float _addedMoneyDuration = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_moneyTemplate", _moneyTemplate);
    v("_spawnPoint", _spawnPoint);
    v("_mover", _mover);
    v("_addedMoneyDuration", _addedMoneyDuration);
  }
};

}  // namespace Kestrolane
