#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// A shared list of transforms, held weakly: an entry whose object was destroyed reads as null.
class ScriptableListTransform : public ScriptableAsset {
 public:
  ScriptableListTransform(std::string name, std::string id)
      : ScriptableAsset(std::move(name), std::move(id)) {}

  void Add(engine::Transform& transform) { _items.emplace_back(transform.GetGameObject()); }
  // Removes the first entry of the transform; false when it holds none.
  bool Remove(const engine::Transform& transform);
  void Clear() { _items.clear(); }

  size_t Count() const { return _items.size(); }
  // The transform at the index, or null when its object is gone.
  engine::Transform* At(size_t index) const;

 private:
  std::vector<engine::Ref<engine::GameObject>> _items;
};

}  // namespace sharedvars
