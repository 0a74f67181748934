#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The graphics back-end the engine draws with. Headless there is none (Null); a runner or a test
// may set the one a device would report.
enum class GraphicsDeviceType : int32_t { Null, OpenGLCore, OpenGLES2, OpenGLES3, Metal, Vulkan, Direct3D11 };

class GraphicsDevice {
 public:
  static GraphicsDeviceType Type();
  static void SetType(GraphicsDeviceType type);
};

}  // namespace engine
