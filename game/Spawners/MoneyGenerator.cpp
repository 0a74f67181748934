/*
 * Takes a bill from the pool, places it at the spawn point and hands it to _mover for the flight;
 * MoveToTarget returns the bill without waiting for the landing.
 */
#include "game/Spawners/MoneyGenerator.h"

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/Transform.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

engine::Transform* MoneyGenerator::SpawnPoint() const {
  engine::GameObject* point = _spawnPoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

// Falls back to the generator's own position when no spawn point is set or its object is gone.
engine::Vector3 MoneyGenerator::SpawnPointPosition() const {
  const engine::Transform* point = SpawnPoint();
  return point != nullptr ? point->Position() : GetTransform().Position();
}

engine::GameObject* MoneyGenerator::MoveToTarget(engine::Transform* target, engine::Vector3 position,
                                                 bool disableOnTarget) {
  if (!_moneyTemplate) return nullptr;
  engine::GameObject* bill = vn::corelib::KPool::Get(_moneyTemplate->Name(), target);
  if (bill == nullptr) return nullptr;
  bill->SetActive(true);
  bill->GetTransform().SetPosition(SpawnPointPosition());
  bill->GetTransform().SetRotation(_moneyTemplate->GetPrototype().objects.front().rotation);
  // The landing callback runs later, so it holds a Ref instead of the raw pointer, which could
  // outlive the bill.
  const engine::Ref<engine::GameObject> flying(bill);
  engine::Action<> landed;
  if (disableOnTarget) landed = [flying] { vn::corelib::KPool::Return(flying); };
  _mover.MoveInGlobalPosition(bill->GetComponent<Money>(), position, std::move(landed));
  return bill;
}

}  // namespace Kestrolane
