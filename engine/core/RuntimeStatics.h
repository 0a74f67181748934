#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The per-runtime home of state that higher layers would otherwise keep in statics (event bus,
// delayed calls, pools, singletons): one instance per type, made on first use and destroyed with
// the runtime in reverse order of creation. Get<T>() is an index into a flat table (each type has a
// dense process-wide number), so per-frame and per-dispatch paths can call it freely.
class RuntimeStatics {
 public:
  RuntimeStatics() = default;
  RuntimeStatics(const RuntimeStatics&) = delete;
  RuntimeStatics& operator=(const RuntimeStatics&) = delete;
  ~RuntimeStatics() { Clear(); }

  template <class T>
  T& Get() {
    const size_t slot = SlotOf<T>();
    if (slot < _bySlot.size() && _bySlot[slot] != nullptr) return *static_cast<T*>(_bySlot[slot]);
    return Make<T>(slot);
  }

  void Clear() {
    while (!_instances.empty()) {
      Holder last = _instances.back();
      _instances.pop_back();
      last.destroy(last.instance);
    }
    _bySlot.clear();
  }

 private:
  struct Holder {
    void* instance;
    void (*destroy)(void*);
  };

  template <class T>
  T& Make(size_t slot) {
    // Made before it is recorded, so statics it uses while being made are destroyed after it.
    auto made = std::make_unique<T>();
    T* instance = made.get();
    _instances.push_back(Holder{made.release(), [](void* p) { delete static_cast<T*>(p); }});
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1, nullptr);
    _bySlot[slot] = instance;
    return *instance;
  }

  static size_t NextSlot() {
    static size_t next = 0;
    return next++;
  }
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  std::vector<Holder> _instances;
  std::vector<void*> _bySlot;  // by SlotOf<T>(); null until made
};

}  // namespace engine
