#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// A scene pool of pre-made copies of templates, for effects shown often and briefly. Copies are
// never returned: one is in use exactly while it is active, and deactivating it gives it back.
// The pool never grows by itself; each subclass fills it in StartGenerate.
class ObjectPool : public engine::Behaviour {
 public:
  // The number of copies in the pool.
  int32_t PoolCount() const { return static_cast<int32_t>(_pool.size()); }

  // Makes `_capacityOfEveryTemplate` inactive copies of `original` under `_container` (at the root
  // without one) and appends them to the pool; each call adds that many.
  void Init(const engine::Template& original);
  // The first inactive copy in pool order; false (and null) when every copy is in use. The copy is
  // not activated: the caller does that.
  bool TryGetObject(engine::GameObject*& result) const;
  // The same, among the copies whose object name is `nameClient`.
  bool TryGetObjectClient(const std::string& nameClient, engine::GameObject*& result) const;
  // The first copy, or null for an empty pool.
  engine::GameObject* GetFirstObject() const;
  // Deactivates `obj` when it is set and active.
  void DisableObject(engine::GameObject* obj);
  // Deactivates every active copy standing at the world position (vector equality).
  void DisableObject(engine::Vector3 disablePosition);
  void DisableAllObjects();
  void ResetPool();
  // Reorders the pool at random from the runtime's stream: with n the count, while n > 1, draws k
  // in [0, n), lowers n by one and swaps the copies at k and n.
  void Shuffle();

  const std::vector<engine::Ref<engine::GameObject>>& Pool() const { return _pool; }

  // Editor fields.
  engine::Ref<engine::GameObject> _container;
  int32_t _capacityOfEveryTemplate = 0;

  template <class V>
  void VisitFields(V& v) {
    v("_container", _container);
    v("_capacityOfEveryTemplate", _capacityOfEveryTemplate);
  }

 protected:
  virtual void StartGenerate() = 0;

  // The copies, in creation order (until Shuffle).
  std::vector<engine::Ref<engine::GameObject>> _pool;

 private:
  template <class Match>
  bool FirstInactive(Match match, engine::GameObject*& result) const;
};

}  // namespace Kestrolane
