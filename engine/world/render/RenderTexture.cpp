/*
 * Makes the zeroed pixel buffer and keeps the active target in the runtime's statics, whose shared
 * ownership holds it until it is replaced or cleared.
 */
#include "engine/world/render/RenderTexture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ActiveTarget {
  std::shared_ptr<RenderTexture> target;
};

}  // namespace

// The buffer size uses the clamped members, which are declared, and so initialised, before it: 0 ×
// 2 becomes 1 × 2, 8 bytes.
RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _depth(depth),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  return Runtime::Current().Statics<ActiveTarget>().target;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
  Runtime::Current().Statics<ActiveTarget>().target = std::move(target);
}

}  // namespace engine
