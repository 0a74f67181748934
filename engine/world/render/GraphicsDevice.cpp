/*
 * Keeps the back-end type in the current runtime's statics, so it belongs to that runtime and is
 * Null until set.
 */
#include "engine/world/render/GraphicsDevice.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Device {
  GraphicsDeviceType type = GraphicsDeviceType::Null;
};

}  // namespace

GraphicsDeviceType GraphicsDevice::Type() {
  return Runtime::Current().Statics<Device>().type;
}

void GraphicsDevice::SetType(GraphicsDeviceType type) {
  Runtime::Current().Statics<Device>().type = type;
}

}  // namespace engine
