#include "engine/world/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

size_t ByteCount(int32_t width, int32_t height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

}  // namespace

Texture2D::Texture2D(int32_t width, int32_t height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _pixels(ByteCount(_width, _height), 0) {}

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

}  // namespace engine
