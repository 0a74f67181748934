#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Color.h"

namespace engine {

// An image in memory: width × height pixels of 32-bit RGBA, rows from the bottom up. A new texture
// is 4 × 4 and transparent black. A texture that is not readable has released its pixels (after an
// upload); reading or writing them is then refused with an empty result or false. Apply() stands for
// the upload to the graphics device, which the headless engine only counts.
class Texture2D {
 public:
  Texture2D() : Texture2D(4, 4) {}
  Texture2D(int32_t width, int32_t height);

  // The engine's plain white 4 × 4 texture, named "white", shared and read-only.
  static const std::shared_ptr<const Texture2D>& WhiteTexture();

  int32_t Width() const { return _width; }
  int32_t Height() const { return _height; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool IsReadable() const { return _readable; }

  // The pixels as bytes, R G B A per pixel, the bottom row first. Empty when not readable.
  std::span<const uint8_t> RawPixels() const { return _pixels; }
  // Takes `pixels` (R G B A per pixel, bottom row first) with a new size; false without a change
  // for a size below 1, a byte count that does not match, or a texture that is not readable.
  bool LoadRawPixels(int32_t width, int32_t height, std::vector<uint8_t> pixels);

  std::vector<ui::Color> GetPixels() const;
  // False without a change unless exactly Width() × Height() colours are given.
  bool SetPixels(std::span<const ui::Color> colors);
  // A new size with transparent black pixels; false without a change for a size below 1.
  bool Resize(int32_t width, int32_t height);

  // Copies `source` (pixels from the bottom left) of the active render texture to (destX, destY) of
  // this texture, clipped to both. False without a change when there is no active render texture or
  // this texture is not readable.
  bool ReadPixels(Rect source, int32_t destX, int32_t destY);

  // Uploads the pixels; with `makeNoLongerReadable` they are released afterwards.
  void Apply(bool makeNoLongerReadable = false);
  int32_t ApplyCount() const { return _applyCount; }

 private:
  int32_t _width = 0;
  int32_t _height = 0;
  std::vector<uint8_t> _pixels;
  std::string _name;
  bool _readable = true;
  int32_t _applyCount = 0;
};

}  // namespace engine
