#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// The per-runtime home of state that higher layers would otherwise keep in statics (event bus,
// delayed calls, pools, singletons): one instance per type, made on first use and destroyed with
// the runtime in reverse order of creation.
class RuntimeStatics {
 public:
  RuntimeStatics() = default;
  RuntimeStatics(const RuntimeStatics&) = delete;
  RuntimeStatics& operator=(const RuntimeStatics&) = delete;
  ~RuntimeStatics() { Clear(); }

  template <class T>
  T& Get() {
    const void* key = KeyOf<T>();
    if (auto found = _index.find(key); found != _index.end()) return *static_cast<T*>(found->second);
    // Made before it is recorded, so statics it uses while being made are destroyed after it.
    auto made = std::make_unique<T>();
    T* instance = made.get();
    _instances.push_back(Holder{made.release(), [](void* p) { delete static_cast<T*>(p); }});
    _index.emplace(key, instance);
    return *instance;
  }

  void Clear() {
    while (!_instances.empty()) {
      Holder last = _instances.back();
      _instances.pop_back();
      last.destroy(last.instance);
    }
    _index.clear();
  }

 private:
  struct Holder {
    void* instance;
    void (*destroy)(void*);
  };

  template <class T>
  static const void* KeyOf() {
    static const char key = 0;
    return &key;
  }

  std::vector<Holder> _instances;
  std::unordered_map<const void*, void*> _index;
};

}  // namespace engine
