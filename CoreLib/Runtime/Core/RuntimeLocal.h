#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace vn::corelib {

// The live runtime's instance of T (engine::Runtime::Statics), remembered for as long as that
// runtime lives so per-frame and per-dispatch paths skip the lookup. Runtimes are told apart by
// their object-world ids, which are never reused, so a later runtime never sees an earlier one's
// state. Main thread only.
template <class T>
T& RuntimeLocal() {
  static uint32_t world = 0;
  static T* instance = nullptr;
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.Objects().World() != world) {
    instance = &runtime.Statics<T>();
    world = runtime.Objects().World();
  }
  return *instance;
}

}  // namespace vn::corelib
