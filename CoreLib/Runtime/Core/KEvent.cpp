/*
 * Keeps the global dispatcher and the per-source map in state tied to the current runtime, so
 * another runtime starts with listeners of its own.
 */
#include "CoreLib/Runtime/Core/KEvent.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Runtime.h"

namespace vn::corelib {

struct KEvent::Statics {
  Dispatcher global;
  std::unordered_map<int32_t, std::unique_ptr<Dispatcher>> dispatcherMap;  // by source instance id
};

KEvent::Dispatcher& KEvent::Global() {
  return engine::Runtime::Current().Statics<Statics>().global;
}

KEvent::Dispatcher* KEvent::Get(const engine::Object* dsp, bool autoNew) {
  if (dsp == nullptr) return nullptr;
  auto& dispatchers = engine::Runtime::Current().Statics<Statics>().dispatcherMap;
  if (const auto found = dispatchers.find(dsp->InstanceId()); found != dispatchers.end())
    return found->second.get();
  if (!autoNew) return nullptr;
  // Nothing here erases an entry, so the returned pointer stays good as the map grows.
  return dispatchers.emplace(dsp->InstanceId(), std::make_unique<Dispatcher>()).first->second.get();
}

}  // namespace vn::corelib
