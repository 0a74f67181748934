#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "game/Effects/ObjectPool.h"

namespace engine {
class Transform;
}

namespace Kestrolane {

// The store's confetti bursts: a fixed number of copies of the confetti template, made at start.
// The first pool of a scene is the live instance; a later one does not replace a live one.
class PoolConfetti : public ObjectPool {
 public:
  // The live instance, or null (none made yet, or destroyed).
  static PoolConfetti* instance();

  // Shows one burst at the world position of `pos` for 1 s of real time, on a free copy; with every
  // copy in use (or no point given) nothing happens. Called by scene events.
  void SpawnConffetti(engine::Transform* pos);

  // Editor field.
  std::shared_ptr<const engine::Template> _prefab;

  template <class V>
  void VisitFields(V& v) {
    ObjectPool::VisitFields(v);
    v("_prefab", _prefab);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StartGenerate() override;
};

}  // namespace Kestrolane
