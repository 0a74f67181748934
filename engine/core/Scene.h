/*
 * Pairs one scene's build-list entry with the ordered list of its root transforms, which Transform
 * edits directly as a friend when objects change parent or sibling position.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneInfo.h"

namespace engine {

class Transform;

// A loaded scene: its build-list entry and its root objects in order.
class Scene {
 public:
  explicit Scene(SceneInfo info) : _info(std::move(info)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _info.name; }
  const std::string& Path() const { return _info.path; }
  int32_t BuildIndex() const { return _info.buildIndex; }
  const SceneInfo& Info() const { return _info; }

  size_t RootCount() const { return _roots.size(); }
  // The index is not checked; it must be below RootCount().
  Transform& Root(size_t index) const { return *_roots[index]; }

 private:
  friend class Transform;
  friend class Runtime;

  SceneInfo _info;
  // Plain pointers, so dropping a Scene frees none of its objects.
  std::vector<Transform*> _roots;
};

}  // namespace engine
