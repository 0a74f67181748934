#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// A stack display carried on a back: columns of template copies spawned once at start, of which
// the first ItemsCount are shown.
class Backpack : public engine::Behaviour {
 public:
  int32_t ItemsCount() const { return _itemsCount; }
  // Clamped to 0 .. MaxItemsCount, then shown.
  void SetItemsCount(int32_t count);
  int32_t MaxItemsCount() const { return _maxItemsCount; }

  // Fills every column in order up to MaxItemsCount.
  void SpawnItems();
  // Stacks `count` copies of the template in `column`, each one template height plus the offset
  // above the previous.
  void SpawnItems(engine::Transform& column, int32_t count);
  // The first ItemsCount copies active, the rest inactive.
  void ShowItems();

  // The editor's clamps: the per-column maximum at least 0 and the default count within the
  // columns' room (setting MaxItemsCount).
  void ClampEditorValues();

  const std::vector<engine::Ref<engine::GameObject>>& SpawnedItems() const { return _spawnedItems; }

  std::shared_ptr<const engine::Template> _prefab;
  engine::Vector3 _itemsOffset;
  std::vector<engine::Ref<engine::GameObject>> _columns;
  int32_t _maxItemsPerColumn = 0;
  int32_t _defaultItemsCount = 0;

  template <class V>
  void VisitFields(V& v) {
    v("_prefab", _prefab);
    v("_itemsOffset", _itemsOffset);
    v("_columns", _columns);
    v("_maxItemsPerColumn", _maxItemsPerColumn);
    v("_defaultItemsCount", _defaultItemsCount);
  }

 protected:
  void Start() override;

 private:
  int32_t ColumnCount() const { return static_cast<int32_t>(_columns.size()); }

  int32_t _maxItemsCount = 0;
  int32_t _itemsCount = 0;
  std::vector<engine::Ref<engine::GameObject>> _spawnedItems;
};

}  // namespace Kestrolane
