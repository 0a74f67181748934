#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Rect.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace Velmorant::Util {

// Camera captures into render textures and copies from render textures into readable textures.
class TextureExtension {
 public:
  // True on back-ends whose render targets are read with the origin at the bottom left.
  static bool IsCoordLB();

  // Renders the camera once into the target; its own target, enabled flag (and culling mask) are
  // restored afterwards. Nothing unless both are given.
  static void Capture(const std::shared_ptr<engine::RenderTexture>& target, engine::Camera* camera);
  static void Capture(const std::shared_ptr<engine::RenderTexture>& target, engine::Camera* camera,
                      int32_t cullingMask);

  // Copies a rectangle of the render texture into the texture at a destination pixel; nothing
  // unless the texture is readable. A corner alone runs to the source's far edges.
  static void Picture(const std::shared_ptr<engine::RenderTexture>& source, engine::Texture2D* texture);
  static void Picture(const std::shared_ptr<engine::RenderTexture>& source, engine::Texture2D* texture,
                      int32_t x, int32_t y);
  static void Picture(const std::shared_ptr<engine::RenderTexture>& source, engine::Texture2D* texture,
                      int32_t x, int32_t y, int32_t destX, int32_t destY);
  static void Picture(const std::shared_ptr<engine::RenderTexture>& source, engine::Texture2D* texture,
                      engine::Rect rect);
  static void Picture(const std::shared_ptr<engine::RenderTexture>& source, engine::Texture2D* texture,
                      engine::Rect rect, int32_t destX, int32_t destY);
};

}  // namespace Velmorant::Util
