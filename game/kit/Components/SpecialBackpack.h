#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// A stack display of one kind at a time: one copy of the kind's template at each spawn point, of
// which the first ItemsCount are shown. It switches kind only while empty.
class SpecialBackpack : public engine::Behaviour {
 public:
  enum class ResourceType : int32_t { None = 0, Apple = 1, Orange = 2 };
  friend constexpr std::array<ResourceType, 3> EnumValues(ResourceType) {
    return {ResourceType::None, ResourceType::Apple, ResourceType::Orange};
  }

  struct Resource {
    ResourceType Type = ResourceType::None;
    std::shared_ptr<const engine::Template> Prefab;

    template <class V>
    void VisitFields(V& v) {
      v("Type", Type);
      v("Prefab", Prefab);
    }
  };

  int32_t ItemsCount() const { return _itemsCount; }
  // Clamped to 0 .. the copies there are (at most one per spawn point), then shown.
  void SetItemsCount(int32_t count);
  ResourceType ShowedItemsType() const { return _showedItemsType; }

  // Adds to the kind shown; another kind replaces the copies only while the backpack is empty and
  // is ignored otherwise. Kind None adds nothing.
  void AddItems(int32_t count, ResourceType resourceType);
  // Lowers the count, not below 0.
  void RemoveItems(int32_t count);
  bool IsBackpackFull() const;

  // One copy of the shown kind's first template at each spawn point, as its child.
  void SpawnItems();
  // Destroys the copies, last to first.
  void DestroyItems();
  void ShowItems();
  void HideItems();

  std::vector<Resource> _resources;
  std::vector<engine::Ref<engine::GameObject>> _spawnPoints;

  template <class V>
  void VisitFields(V& v) {
    v("_resources", _resources);
    v("_spawnPoints", _spawnPoints);
  }

 protected:
  void Start() override;

 private:
  ResourceType _showedItemsType = ResourceType::None;
  int32_t _itemsCount = 0;
  std::vector<engine::Ref<engine::GameObject>> _spawnedItems;
};

}  // namespace Kestrolane
