#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The slot table behind Ref: every live object sits in a slot with a generation. Freeing a slot
// bumps its generation, so a handle to a destroyed object can never reach a later one in that slot.
class ObjectStore {
 public:
  explicit ObjectStore(uint32_t world) : _world(world) {}

  // Identifies the runtime, so a handle kept from an earlier runtime resolves to nothing.
  uint32_t World() const { return _world; }

  void Register(Object& object);
  void Unregister(Object& object);

  Object* Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& entry = _slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
  }

  size_t LiveCount() const { return _slots.size() - _free.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };

  uint32_t _world;
  int32_t _lastInstanceId = 0;
  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
};

// The live runtime's object for a handle's fields, or null.
Object* ResolveObject(uint32_t world, uint32_t slot, uint32_t generation);

// The live runtime's world id, or 0 when no runtime exists.
uint32_t CurrentObjectWorld();

}  // namespace engine
