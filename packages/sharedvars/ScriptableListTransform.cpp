/*
 * Entries are stored as references to game objects, so a transform is translated to its object on
 * the way in and back on the way out.
 */
#include "packages/sharedvars/ScriptableListTransform.h"

#include <algorithm>

namespace sharedvars {

bool ScriptableListTransform::Remove(const engine::Transform& transform) {
  const engine::Ref<engine::GameObject> object(transform.GetGameObject());
  const auto found = std::find(_items.begin(), _items.end(), object);
  if (found == _items.end()) return false;
  _items.erase(found);
  return true;
}

engine::Transform* ScriptableListTransform::At(size_t index) const {
  // vector::at throws std::out_of_range for an index at or past Count(), so a null result means
  // only a destroyed object.
  engine::GameObject* object = _items.at(index).Get();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

}  // namespace sharedvars
