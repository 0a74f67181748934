/*
 * Draws collider shapes into an RGB image by testing pixel centres against the vertical line
 * through them. CaptureRgb24 settles scale and size, gathers colliders by walking the scene trees,
 * then takes the coloured ones in turn, filling a mask over the shape's bounding rectangle and
 * painting from it. Later colliders overwrite earlier ones, so the order of the list decides what
 * stays visible. FloorBounds is separate and can supply the area for the options.
 */
#include "sdk/capture/TopDownCapture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "engine/world/physics/Collider.h"

namespace sdk {

namespace {

// Whether the vertical line through (x, z) passes through the shape: the footprint test.
bool Covers(const engine::ColliderShape& shape, float x, float z) {
  if (shape.kind == engine::ColliderShape::Kind::Capsule) {
    // The nearest approach of a vertical line to the segment is the nearest approach of their
    // projections on the floor.
    const float ax = shape.segmentStart.x, az = shape.segmentStart.z;
    // With the segment from (0, 0) to (4, 0) and radius 1, the point (5, 0) gives t = 20 / 16 =
    // 1.25, clamped to 1; the distance to that end is 1, so the point is just covered.
    const float dx = shape.segmentEnd.x - ax, dz = shape.segmentEnd.z - az;
    // This is the squared length on the floor. It is zero when the segment is upright or its ends
    // coincide; t then stays 0, which avoids dividing by zero and leaves a circle around the
    // start.
    const float length = dx * dx + dz * dz;
    float t = length > 0.0f ? ((x - ax) * dx + (z - az) * dz) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float px = ax + t * dx - x, pz = az + t * dz - z;
    return px * px + pz * pz <= shape.radius * shape.radius;
  }
  // A box: each pair of faces bounds the line's height to an interval (or keeps it all or none).
  float low = -INFINITY, high = INFINITY;
  const float halves[3] = {shape.halfSize.x, shape.halfSize.y, shape.halfSize.z};
  for (int i = 0; i < 3; ++i) {
    const engine::Vector3& axis = shape.axes[i];
    // The line's position along this axis at height 0; t below is the height. For an upright box
    // centred at y = 5 with half height 1, the offset on the y axis is -5 and the interval runs
    // from 4 to 6.
    const float offset =
        (x - shape.center.x) * axis.x + (0.0f - shape.center.y) * axis.y + (z - shape.center.z) * axis.z;
    const float half = halves[i];
    // The axis is level, so height does not change the position along it: the line is between
    // these two faces everywhere or nowhere. Dividing by such a small axis.y would also blow up.
    if (std::fabs(axis.y) < 1e-6f) {
      if (std::fabs(offset) > half) return false;
      continue;
    }
    // offset + t * axis.y within [-half, half]
    float a = (-half - offset) / axis.y, b = (half - offset) / axis.y;
    // A downward axis has a negative y, which turns the interval's ends around.
    if (a > b) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
    // The line is inside the box only at heights that all the axes allow, so an empty overlap is a
    // miss.
    if (low > high) return false;
  }
  return true;
}

void Collect(engine::Transform& transform, std::vector<const engine::Collider*>& found) {
  engine::GameObject& object = transform.GetGameObject();
  // An inactive object ends the walk here, so its children are skipped along with it.
  if (!object.ActiveInHierarchy()) return;
  for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (collider->Enabled()) found.push_back(collider);
  }
  for (size_t i = 0; i < transform.ChildCount(); ++i) Collect(transform.GetChild(i), found);
}

}  // namespace

TopDownCapture::TopDownCapture(Options options) : _options(std::move(options)) {}

std::optional<FloorArea> TopDownCapture::FloorBounds() {
  const auto* region = dynamic_cast<const engine::WalkableRegion*>(&engine::NavMesh::Current().Surface());
  // The cast gives null when the surface in use is of another kind. Without areas the bounds below
  // would stay infinite.
  if (!region || region->Areas().empty()) return std::nullopt;
  // The limits start inside out, so the first area replaces all four.
  FloorArea bounds{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const engine::WalkableArea& area : region->Areas()) {
    bounds.minX = std::min(bounds.minX, area.minX);
    bounds.maxX = std::max(bounds.maxX, area.maxX);
    bounds.minZ = std::min(bounds.minZ, area.minZ);
    bounds.maxZ = std::max(bounds.maxZ, area.maxZ);
  }
  return bounds;
}

Image TopDownCapture::CaptureRgb24() {
  const FloorArea& area = _options.area;
  // A reversed area counts as empty, and the clamp below still gives it one pixel.
  const float spanX = std::max(area.maxX - area.minX, 0.0f);
  const float spanZ = std::max(area.maxZ - area.minZ, 0.0f);
  float scale =
      std::isfinite(_options.pixelsPerUnit) && _options.pixelsPerUnit > 0 ? _options.pixelsPerUnit : 1.0f;
  const float longest = std::max(spanX, spanZ);
  // An area 1000 units long at 8 pixels per unit would need 8000 pixels, so the scale drops to
  // 4.096 and the longest side is 4096. One scale serves both sides, which keeps the proportions.
  if (longest * scale > kMaxSide) scale = kMaxSide / longest;
  // Rounding up keeps a partly covered last column; the clamp also catches a product that float
  // rounding pushes just above the limit.
  const int32_t width = std::clamp(static_cast<int32_t>(std::ceil(spanX * scale)), 1, kMaxSide);
  const int32_t height = std::clamp(static_cast<int32_t>(std::ceil(spanZ * scale)), 1, kMaxSide);

  Image image{width, height, PixelFormat::Rgb24, {}};
  image.Pixels.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < image.Pixels.size(); i += 3) {
    image.Pixels[i] = _options.background.r;
    image.Pixels[i + 1] = _options.background.g;
    image.Pixels[i + 2] = _options.background.b;
  }

  std::vector<const engine::Collider*> colliders;
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  // Colliders of the persistent scene come first in the list, so among solids, or among triggers,
  // those of the active scene are painted over them.
  for (engine::Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->Root(i), colliders);
  }
  // Solids first, so the outlines of triggers stay visible over them.
  std::stable_partition(colliders.begin(), colliders.end(),
                        [](const engine::Collider* collider) { return !collider->IsTrigger(); });

  // Pixel (column, row) shows the floor point at its centre; row 0 is the far (largest z) edge.
  auto worldX = [&](int32_t column) { return area.minX + (column + 0.5f) / scale; };
  // With maxZ = 10 and 8 pixels per unit, row 0 samples z = 9.9375, half a pixel in from the edge.
  auto worldZ = [&](int32_t row) { return area.maxZ - (row + 0.5f) / scale; };
  std::vector<uint8_t> mask;
  for (const engine::Collider* collider : colliders) {
    // Without a callback no collider gets a colour, and the picture is plain background.
    const std::optional<Rgb> colour = _options.fill ? _options.fill(*collider) : std::nullopt;
    if (!colour) continue;
    const engine::ColliderShape shape = collider->WorldShape();
    const engine::Bounds bounds = shape.GetBounds();
    // The rectangle is widened by a pixel on each side against rounding, then cut to the picture.
    // Covers has the last word, so the extra pixels cost time but do not change the shape.
    const int32_t c0 =
        std::max(0, static_cast<int32_t>(std::floor((bounds.Min().x - area.minX) * scale)) - 1);
    const int32_t c1 =
        std::min(width - 1, static_cast<int32_t>(std::ceil((bounds.Max().x - area.minX) * scale)) + 1);
    const int32_t r0 =
        std::max(0, static_cast<int32_t>(std::floor((area.maxZ - bounds.Max().z) * scale)) - 1);
    const int32_t r1 =
        std::min(height - 1, static_cast<int32_t>(std::ceil((area.maxZ - bounds.Min().z) * scale)) + 1);
    // The shape lies wholly outside the picture; going on would give the mask a size below one.
    if (c0 > c1 || r0 > r1) continue;
    const int32_t w = c1 - c0 + 1, h = r1 - r0 + 1;
    mask.assign(static_cast<size_t>(w) * h, 0);
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) {
        mask[static_cast<size_t>(row) * w + column] =
            Covers(shape, worldX(c0 + column), worldZ(r0 + row)) ? 1 : 0;
      }
    }
    auto inside = [&](int32_t column, int32_t row) {
      // Positions off the mask count as uncovered. A trigger that runs past the picture's edge
      // therefore gets an outline along that edge.
      return column >= 0 && column < w && row >= 0 && row < h && mask[static_cast<size_t>(row) * w + column];
    };
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) {
        if (!inside(column, row)) continue;
        // A trigger shows only its edge: the covered pixels with an uncovered neighbour.
        if (collider->IsTrigger() && inside(column - 1, row) && inside(column + 1, row) &&
            inside(column, row - 1) && inside(column, row + 1))
          continue;
        // Mask positions are relative to (c0, r0), so the corner is added back to reach the
        // picture's own row and column.
        uint8_t* pixel = &image.Pixels[(static_cast<size_t>(r0 + row) * width + (c0 + column)) * 3];
        pixel[0] = colour->r;
        pixel[1] = colour->g;
        pixel[2] = colour->b;
      }
    }
  }
  return image;
}

}  // namespace sdk
