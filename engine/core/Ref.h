#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectStore.h"

namespace engine {

// Weak handle to a game object, a component or an interface a component implements. It tests true
// while the target lives (a target marked for destruction still lives until the end of the frame)
// and false for ever once the destruction is carried out: it never dangles, and equal handles mean
// the same object, so a handle is safe as a map key after its target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Bind(target); }
  Ref(T& target) { Bind(&target); }

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _world(other._world), _slot(other._slot), _generation(other._generation) {}

  // The target, or null once it is destroyed.
  T* Get() const {
    if (_generation == 0) return nullptr;
    Object* object = ResolveObject(_world, _slot, _generation);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // True only for a handle that was never bound: says nothing about whether the target lives.
  bool IsNull() const { return _generation == 0; }

  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) {
    return a._world == b._world && a._slot == b._slot && a._generation == b._generation;
  }

  size_t Hash() const {
    uint64_t key = (uint64_t{_slot} << 32) | _generation;
    return std::hash<uint64_t>{}(key ^ (uint64_t{_world} << 48));
  }

 private:
  template <class U>
  friend class Ref;

  void Bind(T* target) {
    if (target == nullptr) return;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
      if (object == nullptr) return;
    }
    _world = CurrentObjectWorld();
    _slot = object->_slot;
    _generation = object->_generation;
  }

  uint32_t _world = 0;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.Hash(); }
};
