#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A picture a camera renders into: width × height pixels of 32-bit RGBA, rows from the bottom up,
// transparent black when made. One render texture at a time is the active one, which
// Texture2D::ReadPixels reads from (per runtime).
class RenderTexture {
 public:
  // Sizes below 1 become 1.
  RenderTexture(int32_t width, int32_t height, int32_t depth = 24);

  int32_t Width() const { return _width; }
  int32_t Height() const { return _height; }
  int32_t Depth() const { return _depth; }
  std::vector<uint8_t>& Pixels() { return _pixels; }
  const std::vector<uint8_t>& Pixels() const { return _pixels; }

  static std::shared_ptr<RenderTexture> Active();
  // Null clears it.
  static void SetActive(std::shared_ptr<RenderTexture> target);

 private:
  int32_t _width;
  int32_t _height;
  int32_t _depth;
  std::vector<uint8_t> _pixels;
};

}  // namespace engine
