/*
 * Keeps a list of spawned copies and a count, and displays the count by activating that many
 * copies from the front of the list. Changes to the count go through SetItemsCount, which clamps
 * it and refreshes the display.
 */
#include "game/kit/Components/SpecialBackpack.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void SpecialBackpack::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (_resources.empty()) log->Error("Special Backpack: resources settings is empty.");
  }
}

void SpecialBackpack::SetItemsCount(int32_t count) {
  // Never more than the copies made: a kind without a template shows nothing and stays empty.
  const int32_t room = static_cast<int32_t>(std::min(_spawnPoints.size(), _spawnedItems.size()));
  // With 4 points and 4 copies, a count of 6 becomes 4 and -1 becomes 0. Before a kind has been
  // spawned, the room is 0.
  _itemsCount = std::clamp(count, 0, room);
  // Hiding the whole list first lets a lower count work: going from 3 to 1 leaves just the first
  // copy active.
  HideItems();
  ShowItems();
}

void SpecialBackpack::AddItems(int32_t count, ResourceType resourceType) {
  if (resourceType == ResourceType::None) return;
  if (resourceType == _showedItemsType) {
    SetItemsCount(_itemsCount + count);
    return;
  }
  if (_itemsCount > 0) return;
  // Order matters: SpawnItems looks up the kind set here, the old copies must leave the list
  // before new ones join it, and the count is clamped to the new copies.
  _showedItemsType = resourceType;
  DestroyItems();
  SpawnItems();
  SetItemsCount(count);
}

void SpecialBackpack::RemoveItems(int32_t count) {
  SetItemsCount(std::max(0, _itemsCount - count));
}

bool SpecialBackpack::IsBackpackFull() const {
  // Measured against the spawn points, so a backpack without points counts as full from the start.
  return _itemsCount == static_cast<int32_t>(_spawnPoints.size());
}

void SpecialBackpack::SpawnItems() {
  const auto resource = std::find_if(_resources.begin(), _resources.end(),
                                     [&](const Resource& entry) { return entry.Type == _showedItemsType; });
  if (resource == _resources.end() || !resource->Prefab) return;
  for (const engine::Ref<engine::GameObject>& point : _spawnPoints) {
    // Empty points are skipped, so an index in the copies need not match the index of its point.
    if (point) _spawnedItems.emplace_back(engine::Instantiate(*resource->Prefab, point->GetTransform()));
  }
}

void SpecialBackpack::DestroyItems() {
  for (auto item = _spawnedItems.rbegin(); item != _spawnedItems.rend(); ++item) {
    if (engine::GameObject* object = item->Get()) engine::Object::Destroy(object);
  }
  _spawnedItems.clear();
}

void SpecialBackpack::ShowItems() {
  for (int32_t i = 0; i < _itemsCount; ++i) {
    // The index is unchecked and relies on SetItemsCount having limited _itemsCount to the copies
    // in the list.
    if (engine::GameObject* item = _spawnedItems[static_cast<size_t>(i)].Get()) item->SetActive(true);
  }
}

void SpecialBackpack::HideItems() {
  for (const engine::Ref<engine::GameObject>& item : _spawnedItems) {
    if (item) item->SetActive(false);
  }
}

}  // namespace Kestrolane
