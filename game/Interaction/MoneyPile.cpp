/*
 * Computes where the next bill of a stacked pile goes and fills a pile from the pool. A place
 * depends only on the item count, the top item's place and the start point, so callers must pass
 * the count before the new item is added.
 */
#include "game/Interaction/MoneyPile.h"

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

// The first factor is widened so the whole product is computed in 64 bits.
bool MoneyPile::IsFull(const ItemHolderOptions& options, int64_t count) {
  const int64_t cells =
      static_cast<int64_t>(options.RowNumber()) * options.ColumnNumber() * options.LayersNumber();
  return count >= cells;
}

engine::Vector3 MoneyPile::NextPosition(const ItemHolderOptions& options, int64_t count, engine::Vector3 top,
                                        engine::Vector3 start) {
  if (IsFull(options, count)) return start;
  return NextPositionNeverFull(options, count, top, start);
}

engine::Vector3 MoneyPile::NextPositionNeverFull(const ItemHolderOptions& options, int64_t count,
                                                 engine::Vector3 top, engine::Vector3 start) {
  // With R = 2, C = 3, L = 2, count 1 steps along x from the top, count 2 returns to the start's x
  // and takes a column step, and count 6 sits one layer step above the start. Count 18 would be
  // layer 3, above L, so it takes a column step from the top instead.
  if (count == 0) return start;
  const int64_t rows = options.RowNumber();
  const int64_t layer = rows * options.ColumnNumber();
  // Both values are divisors below, so a layout without rows or columns must leave here.
  if (rows <= 0 || layer <= 0) return start;
  if (count % layer == 0 && count / layer <= options.LayersNumber())
    return {start.x, start.y + options.LayerStepY() * static_cast<float>(count / layer), start.z};
  if (count % rows != 0) return {top.x + options.RowStepX(), top.y, top.z};
  const engine::Vector3 column = options.ColumnStep();
  return {start.x, top.y + column.y, top.z + column.z};
}

void MoneyPile::Lay(const ItemHolderOptions& options, const std::string& poolId, int32_t bills,
                    engine::Transform& parent, engine::Vector3 start,
                    std::vector<engine::Ref<Money>>& monies) {
  for (int32_t i = 0; i < bills; ++i) {
    const engine::Vector3 top = monies.empty() ? start : monies.back()->TargetPosition();
    const engine::Vector3 position = NextPosition(options, static_cast<int64_t>(monies.size()), top, start);
    Money* bill = vn::corelib::KPool::Get<Money>(poolId, &parent);
    // A failed bill does not enter `monies`, so the next one gets the same place and no gap
    // appears.
    if (bill == nullptr) continue;
    bill->GetGameObject().SetActive(true);
    bill->GetTransform().SetPosition(position);
    bill->GetTransform().SetRotation(engine::Quaternion::Identity());
    bill->SetTargetPosition(position);
    monies.emplace_back(bill);
  }
}

}  // namespace Kestrolane
