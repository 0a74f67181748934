/*
 * Renders a camera into a given render texture and reads render texture pixels back into a
 * readable texture. The shorter overloads fill in defaults and end in one full version of each
 * operation. Engine state swapped on the way, such as the camera's target or the active render
 * texture, is put back at the end.
 */
#include "framework/Util/TextureExtension.h"

#include "engine/world/camera/Camera.h"
#include "engine/world/render/GraphicsDevice.h"
#include "engine/world/render/RenderTexture.h"
#include "engine/world/render/Texture2D.h"

namespace Velmorant::Util {

bool TextureExtension::IsCoordLB() {
  switch (engine::GraphicsDevice::Type()) {
    case engine::GraphicsDeviceType::OpenGLCore:
    case engine::GraphicsDeviceType::OpenGLES2:
    case engine::GraphicsDeviceType::OpenGLES3:
    case engine::GraphicsDeviceType::Metal:
      return true;
    // Picture leaves its rectangles unflipped for a back-end that is not listed above.
    default:
      return false;
  }
}

void TextureExtension::Capture(const std::shared_ptr<engine::RenderTexture>& target, engine::Camera* camera) {
  if (!target || camera == nullptr) return;
  // Holding the shared pointer keeps the camera's own target alive while the camera points
  // elsewhere.
  std::shared_ptr<engine::RenderTexture> own = camera->TargetTexture();
  bool wasEnabled = camera->Enabled();
  camera->SetTargetTexture(target);
  if (!wasEnabled) camera->SetEnabled(true);
  camera->Render();
  if (!wasEnabled) camera->SetEnabled(false);
  camera->SetTargetTexture(own);
}

void TextureExtension::Capture(const std::shared_ptr<engine::RenderTexture>& target, engine::Camera* camera,
                               int32_t cullingMask) {
  if (!target || camera == nullptr) return;
  int32_t own = camera->CullingMask();
  // Must come before the plain Capture, which has already rendered by the time it returns.
  camera->SetCullingMask(cullingMask);
  Capture(target, camera);
  camera->SetCullingMask(own);
}

void TextureExtension::Picture(const std::shared_ptr<engine::RenderTexture>& source,
                               engine::Texture2D* texture) {
  Picture(source, texture, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<engine::RenderTexture>& source,
                               engine::Texture2D* texture, int32_t x, int32_t y) {
  Picture(source, texture, x, y, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<engine::RenderTexture>& source,
                               engine::Texture2D* texture, int32_t x, int32_t y, int32_t destX,
                               int32_t destY) {
  // Checked here because the source's size is read below, before the last overload makes its own
  // check.
  if (!source) return;
  // With a 256 x 128 source and the corner (56, 28) the rectangle is 200 x 100.
  Picture(source, texture,
          engine::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(source->Width() - x),
                       static_cast<float>(source->Height() - y)},
          destX, destY);
}

void TextureExtension::Picture(const std::shared_ptr<engine::RenderTexture>& source,
                               engine::Texture2D* texture, engine::Rect rect) {
  Picture(source, texture, rect, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<engine::RenderTexture>& source,
                               engine::Texture2D* texture, engine::Rect rect, int32_t destX, int32_t destY) {
  if (!source || texture == nullptr || !texture->IsReadable()) return;
  std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::Active();
  // ReadPixels is given no source, so the source has to be the active render texture during the
  // read.
  engine::RenderTexture::SetActive(source);
  // Callers count y from the top. In a source 100 high, y 10 with height 30 becomes 100 - 40 = 60,
  // counted from the bottom.
  if (IsCoordLB()) rect.y = static_cast<float>(source->Height()) - (rect.y + rect.height);
  texture->ReadPixels(rect, destX, destY);
  texture->Apply();
  engine::RenderTexture::SetActive(previous);
}

}  // namespace Velmorant::Util
