/*
 * Builds a fixed pool of item copies once and then shows a count by switching copies on or off.
 * Start works out the maximum first, because spawning fills up to it and SetItemsCount clamps to
 * it.
 */
#include "game/kit/Components/Backpack.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void Backpack::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_prefab) log->Error("Backpack: prefab is null.");
    if (_columns.empty()) log->Error("Backpack: columns length is zero.");
  }
  _maxItemsCount = _maxItemsPerColumn * ColumnCount();
  SpawnItems();
  SetItemsCount(_defaultItemsCount);
}

void Backpack::SetItemsCount(int32_t count) {
  // The inner max keeps the bounds ordered if the maximum is negative.
  _itemsCount = std::clamp(count, 0, std::max(0, _maxItemsCount));
  ShowItems();
}

void Backpack::SpawnItems() {
  int32_t spawned = 0;
  for (const engine::Ref<engine::GameObject>& column : _columns) {
    const int32_t count = std::min(_maxItemsPerColumn, _maxItemsCount - spawned);
    if (column) SpawnItems(column->GetTransform(), count);
    // A missing column still uses up its share, so the columns after it get the same number as
    // before.
    spawned += std::max(0, count);
  }
}

void Backpack::SpawnItems(engine::Transform& column, int32_t count) {
  if (!_prefab) return;
  // The y scale of the template's first object serves as the item height: 0.2 with an offset of
  // 0.05 spaces copies 0.25 apart.
  const float height = _prefab->GetPrototype().objects.front().scale.y;
  const engine::Vector3 step{_itemsOffset.x, height + _itemsOffset.y, _itemsOffset.z};
  engine::GameObject* previous = nullptr;
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject& copy = engine::Instantiate(*_prefab, column);
    // The first copy stays where Instantiate puts it.
    if (previous != nullptr) copy.GetTransform().SetPosition(previous->GetTransform().Position() + step);
    _spawnedItems.emplace_back(copy);
    previous = &copy;
  }
}

void Backpack::ShowItems() {
  for (size_t i = 0; i < _spawnedItems.size(); ++i) {
    if (engine::GameObject* item = _spawnedItems[i].Get())
      item->SetActive(static_cast<int32_t>(i) < _itemsCount);
  }
}

void Backpack::ClampEditorValues() {
  _maxItemsPerColumn = std::max(0, _maxItemsPerColumn);
  _maxItemsCount = _maxItemsPerColumn * ColumnCount();
  _defaultItemsCount = std::clamp(_defaultItemsCount, 0, _maxItemsCount);
}

}  // namespace Kestrolane
