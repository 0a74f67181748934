/*
 * Sizes graphics and pads rectangle masks, with small setters for assets and uv rectangles.
 * Bounded sizing runs in three steps: GetNativeSize reads a size from the sprite or texture,
 * CalcMinSize or CalcMaxSize scales it, and SetSize writes it to the rect transform. Mask padding
 * takes the hidden part of the rectangle and divides it between opposite insets, by a table row in
 * GetFill or by a pivot in GetPadding. The functions keep no state between calls.
 */
#include "framework/Util/UIBehaviourExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmorant::Util {

using engine::Vector2;
using engine::Vector4;

// The row order must follow FillOrigin, whose value is the index. A side origin puts its whole
// hidden part on the opposite inset, so Left fills only the right one; a centred axis splits it
// 0.5 and 0.5; an axis with 0 on both sides stays fully visible.
const std::array<UIBehaviourExtensions::FillShares, 15> UIBehaviourExtensions::Mask2DJob{{
    {0.0f, 0.0f, 1.0f, 0.0f},  // Left
    {0.0f, 1.0f, 0.0f, 0.0f},  // Top
    {1.0f, 0.0f, 0.0f, 0.0f},  // Right
    {0.0f, 0.0f, 0.0f, 1.0f},  // Bottom
    {0.5f, 0.0f, 0.5f, 0.0f},  // Horizontal
    {0.0f, 0.5f, 0.0f, 0.5f},  // Vertical
    {0.5f, 0.5f, 0.5f, 0.5f},  // Center
    {0.0f, 1.0f, 1.0f, 0.0f},  // LeftTop
    {0.0f, 0.5f, 1.0f, 0.5f},  // LeftCenter
    {0.0f, 0.0f, 1.0f, 1.0f},  // LeftBottom
    {0.5f, 1.0f, 0.5f, 0.0f},  // CenterTop
    {0.5f, 0.0f, 0.5f, 1.0f},  // CenterBottom
    {1.0f, 1.0f, 0.0f, 0.0f},  // RightTop
    {1.0f, 0.5f, 0.0f, 0.5f},  // RightCenter
    {1.0f, 0.0f, 0.0f, 1.0f},  // RightBottom
}};

namespace {

// A component without a rect transform counts as (0, 0), which makes its computed insets 0.
Vector2 RectSize(const engine::Component& component) {
  const auto* rect = component.GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return {};
  engine::Rect r = rect->GetRect();
  return {r.width, r.height};
}

Vector4 Scaled(Vector4 insets, Vector2 scale) {
  return {insets.x * scale.x, insets.y * scale.y, insets.z * scale.y, insets.w * scale.x};
}

}  // namespace

void UIBehaviourExtensions::ClearAsset(engine::ui::Text* text, bool fontOnly) {
  if (text == nullptr) return;
  text->SetFont(nullptr);
  if (!fontOnly) text->SetMaterial(nullptr);
}

void UIBehaviourExtensions::ClearAsset(engine::ui::Image* image, bool spriteOnly) {
  if (image == nullptr) return;
  image->SetSprite({});
  if (!spriteOnly) image->SetMaterial(nullptr);
}

void UIBehaviourExtensions::ClearAsset(engine::ui::RawImage* image, bool textureOnly) {
  if (image == nullptr) return;
  image->SetTexture(nullptr);
  if (!textureOnly) image->SetMaterial(nullptr);
}

// size is written only on success. A sprite with a texture is measured by its rect, one without by
// its own size; 200 x 100 pixels at 2 pixels per unit give (100, 50).
bool UIBehaviourExtensions::GetNativeSize(const engine::ui::Image* image, Vector2& size) {
  if (image == nullptr || !image->GetSprite().IsSet()) return false;
  const engine::ui::Sprite& sprite = image->GetSprite();
  Vector2 pixels = sprite.texture ? Vector2{sprite.rect.width, sprite.rect.height} : sprite.size;
  size = pixels / image->PixelsPerUnit();
  return true;
}

// The uv rectangle counts too: a texture 256 pixels wide with a uv width of 0.5 is 128 wide.
bool UIBehaviourExtensions::GetNativeSize(const engine::ui::RawImage* image, Vector2& size) {
  if (image == nullptr || !image->GetTexture()) return false;
  engine::Rect uv = image->UvRect();
  size = {std::round(static_cast<float>(image->GetTexture()->Width()) * uv.width),
          std::round(static_cast<float>(image->GetTexture()->Height()) * uv.height)};
  return true;
}

void UIBehaviourExtensions::CalcMinSize(Vector2 min, Vector2& value) {
  // A bound of 0 or less means that the axis has no minimum.
  min = {std::max(min.x, 0.0f), std::max(min.y, 0.0f)};
  // Without a positive width and height there is no aspect to keep, and the divisions below need
  // divisors above 0.
  if (value.x <= 0.0f || value.y <= 0.0f) {
    value = min;
    return;
  }
  if (min.x == 0.0f || min.y == 0.0f) {
    // Only the bounded axis sets the scale: min (0, 100) and value (50, 40) give the factor 2.5
    // and (125, 100). With both bounds 0 the value stays as it is.
    if (min.x == 0.0f && min.y > 0.0f && value.y < min.y) value *= min.y / value.y;
    if (min.y == 0.0f && min.x > 0.0f && value.x < min.x) value *= min.x / value.x;
    return;
  }
  if (value.x >= min.x && value.y >= min.y) return;
  float valueAspect = value.x / value.y;
  float minAspect = min.x / min.y;
  // Equal aspects take the bound itself, free of rounding from the scaling.
  if (valueAspect == minAspect) {
    value = min;
  } else if (valueAspect > minAspect) {
    // The value is relatively wider than the bound, so height needs the larger factor: (40, 10)
    // against (50, 50) grows by 5 to (200, 50).
    value *= min.y / value.y;
  } else {
    value *= min.x / value.x;
  }
}

void UIBehaviourExtensions::CalcMaxSize(Vector2 max, Vector2& value) {
  if (max.x <= 0.0f || max.y <= 0.0f || value.x <= 0.0f || value.y <= 0.0f) {
    value = {};
    return;
  }
  if (value.x <= max.x && value.y <= max.y) return;
  float valueAspect = value.x / value.y;
  float maxAspect = max.x / max.y;
  if (valueAspect == maxAspect) {
    value = max;
  } else if (valueAspect > maxAspect) {
    // Width is the tighter limit for a relatively wider value: (400, 100) in (200, 200) is halved
    // to (200, 50).
    value *= max.x / value.x;
  } else {
    value *= max.y / value.y;
  }
}

namespace {

// calc takes the bound first and changes its second argument in place. An image without a sprite
// or texture keeps its current size.
template <class I, class Calc>
void SetNativeBounded(I* image, Vector2 size, Calc calc) {
  Vector2 native;
  if (!UIBehaviourExtensions::GetNativeSize(image, native)) return;
  calc(size, native);
  UIBehaviourExtensions::SetSize(image, native);
}

}  // namespace

void UIBehaviourExtensions::SetNativeOrMinSize(engine::ui::Image* image, Vector2 size) {
  SetNativeBounded(image, size, &CalcMinSize);
}
void UIBehaviourExtensions::SetNativeOrMinSize(engine::ui::RawImage* image, Vector2 size) {
  SetNativeBounded(image, size, &CalcMinSize);
}
void UIBehaviourExtensions::SetNativeOrMaxSize(engine::ui::Image* image, Vector2 size) {
  SetNativeBounded(image, size, &CalcMaxSize);
}
void UIBehaviourExtensions::SetNativeOrMaxSize(engine::ui::RawImage* image, Vector2 size) {
  SetNativeBounded(image, size, &CalcMaxSize);
}

void UIBehaviourExtensions::SetSize(engine::ui::Graphic* graphic, Vector2 size, bool sDirty) {
  if (graphic == nullptr) return;
  if (engine::ui::RectTransform* rect = graphic->GetRectTransform()) {
    // The anchors are brought to one point, the minimum, so that the size delta states the full
    // size and not a difference from an anchored span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
  }
  if (sDirty) graphic->SetAllDirty();
}

void UIBehaviourExtensions::SetUV(engine::ui::RawImage* image, UVType type) {
  if (image == nullptr) return;
  // The enum value is the index into UVJob, so both must keep the same order; at() throws
  // std::out_of_range for a value outside it.
  image->SetUvRect(UVJob.at(static_cast<size_t>(type)));
}

// For a 200 x 100 mask and ratio 0.25 the hidden share is 0.75: Left gives a right inset of 150,
// Center gives 75 at left and right and 37.5 at bottom and top. Origins that use both axes apply
// the ratio to each.
Vector4 UIBehaviourExtensions::GetFill(const engine::ui::RectMask2D* mask, FillOrigin origin, float ratio) {
  if (mask == nullptr) return {};
  const FillShares& shares = Mask2DJob.at(static_cast<size_t>(origin));
  Vector2 size = RectSize(*mask);
  float hidden = 1.0f - engine::Mathf::Clamp01(ratio);
  return {shares.left * hidden * size.x, shares.bottom * hidden * size.y, shares.right * hidden * size.x,
          shares.top * hidden * size.y};
}

void UIBehaviourExtensions::SetFill(engine::ui::RectMask2D* mask, FillOrigin origin, float ratio) {
  if (mask != nullptr) mask->SetPadding(GetFill(mask, origin, ratio));
}

void UIBehaviourExtensions::SetFill(engine::ui::RectMask2D* mask, FillOrigin origin, float ratio,
                                    Vector2 scale) {
  if (mask != nullptr) mask->SetPadding(Scaled(GetFill(mask, origin, ratio), scale));
}

// Unlike GetFill, each axis has its own ratio, and the pivot places the visible part: 0 keeps it
// at the left or bottom, 1 at the right or top. A 200 x 100 mask with pivot (0, 1) and ratio
// (0.25, 0.5) gets insets (0, 50, 150, 0).
Vector4 UIBehaviourExtensions::GetPadding(const engine::ui::RectMask2D* mask, Vector2 pivot, Vector2 ratio) {
  if (mask == nullptr) return {};
  using engine::Mathf;
  Vector2 size = RectSize(*mask);
  float px = Mathf::Clamp01(pivot.x);
  float py = Mathf::Clamp01(pivot.y);
  float hiddenW = (1.0f - Mathf::Clamp01(ratio.x)) * size.x;
  float hiddenH = (1.0f - Mathf::Clamp01(ratio.y)) * size.y;
  return {px * hiddenW, py * hiddenH, (1.0f - px) * hiddenW, (1.0f - py) * hiddenH};
}

void UIBehaviourExtensions::SetPadding(engine::ui::RectMask2D* mask, Vector2 pivot, Vector2 ratio) {
  if (mask != nullptr) mask->SetPadding(GetPadding(mask, pivot, ratio));
}

void UIBehaviourExtensions::SetPadding(engine::ui::RectMask2D* mask, Vector2 pivot, Vector2 ratio,
                                       Vector2 scale) {
  if (mask != nullptr) mask->SetPadding(Scaled(GetPadding(mask, pivot, ratio), scale));
}

}  // namespace Velmorant::Util
