/*
 * Translates between layer numbers and names through one table, fetched from the current runtime's
 * statics at each use, so names set by a project last as long as that runtime's table.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct LayerNames {
  std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                                        "",        "Water",         "UI"};
};

LayerNames& Names() {
  return Runtime::Current().Statics<LayerNames>();
}

bool InRange(int32_t layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount;
}

}  // namespace

int32_t LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  const auto& names = Names().names;
  for (int32_t i = 0; i < kLayerCount; ++i) {
    // If two layers share a name, the lower number wins.
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  return InRange(layer) ? Names().names[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (InRange(layer)) Names().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
