/*
 * Keeps an RGBA image in main memory whose buffer holds width × height × 4 bytes for as long as
 * the texture is readable. LoadRawPixels, SetPixels and Resize check their input before they touch
 * a member, so a refused call leaves the texture as it was. Apply can drop the buffer; Resize is
 * the call that makes such a texture readable again.
 */
#include "engine/world/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/world/render/RenderTexture.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

size_t ByteCount(int32_t width, int32_t height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

}  // namespace

// The buffer is sized from the clamped members, which works because _width and _height are
// declared before _pixels and so are initialised first.
Texture2D::Texture2D(int32_t width, int32_t height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _pixels(ByteCount(_width, _height), 0) {}

const std::shared_ptr<const Texture2D>& Texture2D::WhiteTexture() {
  static const std::shared_ptr<const Texture2D> white = [] {
    auto made = std::make_shared<Texture2D>(4, 4);
    made->_pixels.assign(made->_pixels.size(), 255);
    made->SetName("white");
    return std::shared_ptr<const Texture2D>(std::move(made));
  }();
  return white;
}

bool Texture2D::LoadRawPixels(int32_t width, int32_t height, std::vector<uint8_t> pixels) {
  if (!_readable || width < 1 || height < 1 || pixels.size() != ByteCount(width, height)) return false;
  _width = width;
  _height = height;
  _pixels = std::move(pixels);
  return true;
}

std::vector<ui::Color> Texture2D::GetPixels() const {
  std::vector<ui::Color> colors;
  if (!_readable) return colors;
  colors.reserve(_pixels.size() / 4);
  for (size_t i = 0; i < _pixels.size(); i += 4) {
    colors.push_back(
        {_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f});
  }
  return colors;
}

bool Texture2D::SetPixels(std::span<const ui::Color> colors) {
  if (!_readable || colors.size() * 4 != _pixels.size()) return false;
  for (size_t i = 0; i < colors.size(); ++i) {
    _pixels[i * 4] = ToByte(colors[i].r);
    _pixels[i * 4 + 1] = ToByte(colors[i].g);
    _pixels[i * 4 + 2] = ToByte(colors[i].b);
    _pixels[i * 4 + 3] = ToByte(colors[i].a);
  }
  return true;
}

bool Texture2D::Resize(int32_t width, int32_t height) {
  if (width < 1 || height < 1) return false;
  _width = width;
  _height = height;
  _pixels.assign(ByteCount(width, height), 0);
  // The buffer is whole again at this point, so even a texture released by Apply can be read and
  // written from here on.
  _readable = true;
  return true;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
  ++_applyCount;
  if (makeNoLongerReadable) {
    _readable = false;
    _pixels.clear();
    _pixels.shrink_to_fit();
  }
}

// Clipping is done pixel by pixel, after the rectangle's floats are cut to whole numbers. With
// source.x -1, width 3 and destX 0, the first column is skipped and source columns 0 and 1 land in
// columns 1 and 2. A rectangle wholly outside copies nothing and still returns true.
bool Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY) {
  std::shared_ptr<RenderTexture> active = RenderTexture::Active();
  if (!active || !_readable) return false;
  const auto sx = static_cast<int32_t>(source.x);
  const auto sy = static_cast<int32_t>(source.y);
  const auto w = static_cast<int32_t>(source.width);
  const auto h = static_cast<int32_t>(source.height);
  for (int32_t y = 0; y < h; ++y) {
    int32_t from = sy + y;
    int32_t to = destY + y;
    if (from < 0 || from >= active->Height() || to < 0 || to >= _height) continue;
    for (int32_t x = 0; x < w; ++x) {
      int32_t fromX = sx + x;
      int32_t toX = destX + x;
      if (fromX < 0 || fromX >= active->Width() || toX < 0 || toX >= _width) continue;
      const uint8_t* in =
          &active->Pixels()[(static_cast<size_t>(from) * static_cast<size_t>(active->Width()) +
                             static_cast<size_t>(fromX)) *
                            4];
      std::copy_n(
          in, 4,
          &_pixels[(static_cast<size_t>(to) * static_cast<size_t>(_width) + static_cast<size_t>(toX)) * 4]);
    }
  }
  return true;
}

}  // namespace engine
