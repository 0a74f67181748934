/*
 * Implements the colour arithmetic on a few local helpers: WithChannel replaces one channel,
 * Weighted forms a weighted sum of red, green and blue, and Truncate brings float results back to
 * a byte. The graphic setters all pass through SetChannel, which reads the colour, changes one
 * channel and writes it back. Float results are left unclamped unless the function itself clamps,
 * while byte results computed in float are limited to 0 to 255 and lose their fraction.
 */
#include "framework/Util/ColorExtensions.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace Velmorant::Util {

namespace {

using engine::ui::Color;
using engine::ui::Color32;

// The clamp comes before the cast because converting a float outside the byte's range is undefined
// behaviour. The fraction is dropped, not rounded: 127.9 becomes 127.
uint8_t Truncate(float f) {
  return static_cast<uint8_t>(std::clamp(f, 0.0f, 255.0f));
}
// Worked in float so that the difference may be negative: from 200 to 100 at 0.25 it is 200 - 25 =
// 175.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  return Truncate(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}
// Channels 0, 1 and 2 are red, green and blue; any other number selects alpha. `c` is a copy, so
// the caller's colour is untouched.
template <class C>
C WithChannel(C c, int channel, float value) {
  (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = value;
  return c;
}
void SetChannel(engine::ui::Graphic* graphic, int channel, float value) {
  if (graphic == nullptr) return;
  graphic->SetColor(WithChannel(graphic->GetColor(), channel, value));
}
// Alpha plays no part. The result stays within the range of the channels only while the weights
// are not negative and add up to 1, as the four sets used below do.
float Weighted(Color c, float wr, float wg, float wb) {
  return wr * c.r + wg * c.g + wb * c.b;
}
uint8_t Weighted(Color32 c, float wr, float wg, float wb) {
  return Truncate(wr * static_cast<float>(c.r) + wg * static_cast<float>(c.g) + wb * static_cast<float>(c.b));
}

}  // namespace

void ColorExtensions::SetRed(engine::ui::Graphic* graphic, float value) {
  SetChannel(graphic, 0, value);
}
void ColorExtensions::SetGreen(engine::ui::Graphic* graphic, float value) {
  SetChannel(graphic, 1, value);
}
void ColorExtensions::SetBlue(engine::ui::Graphic* graphic, float value) {
  SetChannel(graphic, 2, value);
}
void ColorExtensions::SetAlpha(engine::ui::Graphic* graphic, float value) {
  SetChannel(graphic, 3, value);
}

Color ColorExtensions::Complementary(Color c) {
  return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a};
}
// The subtraction is done in int and lies in 0 to 255 for any byte, so the casts lose nothing.
Color32 ColorExtensions::Complementary(Color32 c) {
  return {static_cast<uint8_t>(255 - c.r), static_cast<uint8_t>(255 - c.g), static_cast<uint8_t>(255 - c.b),
          c.a};
}

Color ColorExtensions::Lerp(Color c1, Color c2, float t, bool isRGBA) {
  return LerpUnclamped(c1, c2, engine::Mathf::Clamp01(t), isRGBA);
}
// Clamps t itself because LerpUnclamped has no byte form; each LerpByte result then lies between
// its two ends.
Color32 ColorExtensions::Lerp(Color32 c1, Color32 c2, float t, bool isRGBA) {
  t = engine::Mathf::Clamp01(t);
  return {LerpByte(c1.r, c2.r, t), LerpByte(c1.g, c2.g, t), LerpByte(c1.b, c2.b, t),
          isRGBA ? LerpByte(c1.a, c2.a, t) : uint8_t{255}};
}

float ColorExtensions::GetLightness(Color c) {
  return (MaxChannel(c, false) + MinChannel(c, false)) / 2.0f;
}
// Bytes are promoted to int before the addition, so a sum of up to 510 does not wrap.
uint8_t ColorExtensions::GetLightness(Color32 c) {
  return static_cast<uint8_t>((MaxChannel(c, false) + MinChannel(c, false)) >> 1);
}
float ColorExtensions::GetAverage(Color c) {
  return (c.r + c.g + c.b) * Div3;
}
// The int sum reaches at most 765, and the single truncation comes after the multiplication, so
// the channels do not each lose a fraction.
uint8_t ColorExtensions::GetAverage(Color32 c) {
  return Truncate(static_cast<float>(c.r + c.g + c.b) * Div3);
}
float ColorExtensions::GetLuminosity(Color c) {
  return Weighted(c, 0.21f, 0.72f, 0.07f);
}
uint8_t ColorExtensions::GetLuminosity(Color32 c) {
  return Weighted(c, 0.21f, 0.72f, 0.07f);
}
float ColorExtensions::GetLuminosity_BT709(Color c) {
  return Weighted(c, 0.2125f, 0.7154f, 0.0721f);
}
uint8_t ColorExtensions::GetLuminosity_BT709(Color32 c) {
  return Weighted(c, 0.2125f, 0.7154f, 0.0721f);
}
float ColorExtensions::GetLuminosity_RMY(Color c) {
  return Weighted(c, 0.5f, 0.419f, 0.081f);
}
uint8_t ColorExtensions::GetLuminosity_RMY(Color32 c) {
  return Weighted(c, 0.5f, 0.419f, 0.081f);
}
float ColorExtensions::GetLuminosity_Y(Color c) {
  return Weighted(c, 0.299f, 0.587f, 0.114f);
}
uint8_t ColorExtensions::GetLuminosity_Y(Color32 c) {
  return Weighted(c, 0.299f, 0.587f, 0.114f);
}

float ColorExtensions::MinChannel(Color c, bool isRGBA) {
  float m = std::min({c.r, c.g, c.b});
  return isRGBA ? std::min(m, c.a) : m;
}
uint8_t ColorExtensions::MinChannel(Color32 c, bool isRGBA) {
  uint8_t m = std::min({c.r, c.g, c.b});
  return isRGBA ? std::min(m, c.a) : m;
}
float ColorExtensions::MaxChannel(Color c, bool isRGBA) {
  float m = std::max({c.r, c.g, c.b});
  return isRGBA ? std::max(m, c.a) : m;
}
uint8_t ColorExtensions::MaxChannel(Color32 c, bool isRGBA) {
  uint8_t m = std::max({c.r, c.g, c.b});
  return isRGBA ? std::max(m, c.a) : m;
}

// Without isRGBA the result is opaque; neither input's alpha is taken over. Clamp differs here, as
// it keeps the alpha of `c`.
Color ColorExtensions::Min(Color a, Color b, bool isRGBA) {
  return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), isRGBA ? std::min(a.a, b.a) : 1.0f};
}
Color32 ColorExtensions::Min(Color32 a, Color32 b, bool isRGBA) {
  return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b),
          isRGBA ? std::min(a.a, b.a) : uint8_t{255}};
}
Color ColorExtensions::Max(Color a, Color b, bool isRGBA) {
  return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), isRGBA ? std::max(a.a, b.a) : 1.0f};
}
Color32 ColorExtensions::Max(Color32 a, Color32 b, bool isRGBA) {
  return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b),
          isRGBA ? std::max(a.a, b.a) : uint8_t{255}};
}

namespace {
// Unlike std::clamp, this has a defined result when min is above max: a value below min gives min
// and any other gives max. With min 10 and max 3, 5 becomes 10 and 12 becomes 3.
template <class T>
T ClampChannel(T v, T min, T max) {
  return v < min ? min : (v > max ? max : v);
}
}  // namespace

Color ColorExtensions::Clamp(Color c, Color min, Color max, bool isRGBA) {
  return {ClampChannel(c.r, min.r, max.r), ClampChannel(c.g, min.g, max.g), ClampChannel(c.b, min.b, max.b),
          isRGBA ? ClampChannel(c.a, min.a, max.a) : c.a};
}
Color32 ColorExtensions::Clamp(Color32 c, Color32 min, Color32 max, bool isRGBA) {
  return {ClampChannel(c.r, min.r, max.r), ClampChannel(c.g, min.g, max.g), ClampChannel(c.b, min.b, max.b),
          isRGBA ? ClampChannel(c.a, min.a, max.a) : c.a};
}
// The two engine colours serve as bounds channel by channel, so with isRGBA the alpha is limited
// by their alphas.
Color ColorExtensions::Clamp01(Color c, bool isRGBA) {
  return Clamp(c, Color::Clear(), Color::White(), isRGBA);
}

// The colour parameter is unnamed because nothing reads it; any string is accepted, even one that
// names no colour.
std::string ColorExtensions::WithColor(std::string s, const std::string&) {
  return s;
}

}  // namespace Velmorant::Util
