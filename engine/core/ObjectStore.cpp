/*
 * Gives objects their slots and turns the fields of a handle back into an object. A handle
 * resolves when its world, slot and generation all still match.
 */
#include "engine/core/ObjectStore.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

void ObjectStore::Register(Object& object) {
  object._instanceId = ++_lastInstanceId;
  if (_free.empty()) {
    object._slot = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  } else {
    object._slot = _free.back();
    _free.pop_back();
  }
  Slot& entry = _slots[object._slot];
  entry.object = &object;
  // Slots start at generation 1, which leaves 0 to mark a Ref that was never bound.
  object._generation = entry.generation;
}

void ObjectStore::Unregister(Object& object) {
  Slot& entry = _slots[object._slot];
  entry.object = nullptr;
  // A handle to slot 5, generation 1 stops matching here; the next object in slot 5 gets
  // generation 2.
  ++entry.generation;
  _free.push_back(object._slot);
}

Object* ResolveObject(uint32_t world, uint32_t slot, uint32_t generation) {
  Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr || runtime->Objects().World() != world) return nullptr;
  return runtime->Objects().Resolve(slot, generation);
}

uint32_t CurrentObjectWorld() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime == nullptr ? 0 : runtime->Objects().World();
}

}  // namespace engine
