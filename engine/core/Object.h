#pragma once

#include <cstdint>

namespace engine {

// Base of everything the runtime owns and hands out weak references to: game objects and components.
// An object is registered with the live runtime's object store for its whole life, so a Ref to it
// tests false from the moment its destruction is carried out.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique and non-zero for every object of a run; never reused.
  int32_t InstanceId() const { return _instanceId; }

  // True from the Destroy() call until the destruction is carried out at the end of the frame.
  bool IsMarkedForDestroy() const { return _markedForDestroy; }

  // Marks the target; the destruction is carried out at the end of the frame (a game object takes
  // its children and components with it). Null and already marked targets are ignored.
  static void Destroy(Object* target);
  static void Destroy(Object& target) { Destroy(&target); }

  // Destroys at once, running the disable and destroy hooks inside the call. For the engine's own
  // use: never from a hook of the target itself.
  static void DestroyImmediate(Object* target);

 protected:
  Object();

 private:
  friend class ObjectStore;
  friend class Runtime;
  template <class T>
  friend class Ref;

  int32_t _instanceId = 0;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
  bool _markedForDestroy = false;
};

}  // namespace engine
