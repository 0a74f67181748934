#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A set of the 32 object layers, one bit each, and the names of the layers. The names belong to
// the runtime: "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5)
// are there from the start, and a project names the others with SetLayerName.
struct LayerMask {
  static constexpr int32_t kLayerCount = 32;

  int32_t value = 0;

  constexpr bool Contains(int32_t layer) const {
    return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1) != 0;
  }

  // The layer of that name, or −1.
  static int32_t NameToLayer(const std::string& name);
  // The name of the layer, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int32_t layer);
  // Names a layer (an empty name clears it); out-of-range layers are ignored.
  static void SetLayerName(int32_t layer, std::string name);

  friend constexpr bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace engine
