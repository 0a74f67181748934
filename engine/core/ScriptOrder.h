#pragma once

#include <cstdint>

namespace engine {

// A component type's creation priority: its `kScriptOrder`, or 0.
template <class T>
constexpr int32_t ScriptOrderOf() {
  if constexpr (requires { T::kScriptOrder; }) {
    return T::kScriptOrder;
  } else {
    return 0;
  }
}

}  // namespace engine
