#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "sdk/capture/IScreenCapture.h"

namespace engine {
class Collider;
}

namespace sdk {

// One RGB colour of a picture.
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A rectangle of the floor plane: x to the right, z up the picture.
struct FloorArea {
  float minX = 0.0f;
  float maxX = 0.0f;
  float minZ = 0.0f;
  float maxZ = 0.0f;
};

// A picture of the world seen from straight above: the footprint of every enabled collider on an
// active object (boxes turned with their object, spheres, capsules), solids filled and triggers
// drawn as outlines, over a rectangle of the floor at a fixed number of pixels per unit. The engine
// knows no game types, so the colour of each collider comes from a callback of the caller; a
// collider it gives no colour for is left out.
class TopDownCapture final : public IScreenCapture {
 public:
  using FillColour = std::function<std::optional<Rgb>(const engine::Collider&)>;

  struct Options {
    FloorArea area;
    float pixelsPerUnit = 8.0f;
    Rgb background{24, 24, 28};
    FillColour fill;
  };

  // The largest side a picture may have, in pixels; a larger area is drawn at a lower scale.
  static constexpr int32_t kMaxSide = 4096;

  explicit TopDownCapture(Options options);

  // The rectangle holding every area of the walkable floor in use; none without a floor of areas.
  static std::optional<FloorArea> FloorBounds();

  Image CaptureRgb24() override;

 private:
  Options _options;
};

}  // namespace sdk
