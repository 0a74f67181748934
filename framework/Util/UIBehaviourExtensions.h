#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine::ui {
class Graphic;
class Image;
class RawImage;
class RectMask2D;
class Text;
}  // namespace engine::ui

namespace Velmorant::Util {

// Helpers for interface images and rectangle masks: asset clearing, native and bounded sizes, uv
// mirroring and fills of a rectangle mask. Missing elements are skipped.
class UIBehaviourExtensions {
 public:
  enum class UVType : int32_t { Normal = 0, FlipX = 1, FlipY = 2, FlipXY = 3 };
  enum class FillOrigin : int32_t {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    Horizontal = 4,
    Vertical = 5,
    Center = 6,
    LeftTop = 7,
    LeftCenter = 8,
    LeftBottom = 9,
    CenterTop = 10,
    CenterBottom = 11,
    RightTop = 12,
    RightCenter = 13,
    RightBottom = 14,
  };

  static constexpr engine::Rect UVNormal{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Rect UVFlipX{1.0f, 0.0f, -1.0f, 1.0f};
  static constexpr engine::Rect UVFlipY{0.0f, 1.0f, 1.0f, -1.0f};
  static constexpr engine::Rect UVFlipXY{1.0f, 1.0f, -1.0f, -1.0f};
  static constexpr std::array<engine::Rect, 4> UVJob{UVNormal, UVFlipX, UVFlipY, UVFlipXY};

  // The font, sprite or texture set to none and, unless the flag says otherwise, the material too.
  static void ClearAsset(engine::ui::Text* text, bool fontOnly);
  static void ClearAsset(engine::ui::Image* image, bool spriteOnly);
  static void ClearAsset(engine::ui::RawImage* image, bool textureOnly);

  // False without an image and sprite (a texture for the raw image).
  static bool GetNativeSize(const engine::ui::Image* image, engine::Vector2& size);
  static bool GetNativeSize(const engine::ui::RawImage* image, engine::Vector2& size);

  // Scales `value` up, keeping its aspect, until it covers `min`.
  static void CalcMinSize(engine::Vector2 min, engine::Vector2& value);
  // Scales `value` down, keeping its aspect, until it fits in `max`; (0, 0) for sizes ≤ 0.
  static void CalcMaxSize(engine::Vector2 max, engine::Vector2& value);

  static void SetNativeOrMinSize(engine::ui::Image* image, engine::Vector2 size);
  static void SetNativeOrMinSize(engine::ui::RawImage* image, engine::Vector2 size);
  static void SetNativeOrMaxSize(engine::ui::Image* image, engine::Vector2 size);
  static void SetNativeOrMaxSize(engine::ui::RawImage* image, engine::Vector2 size);
  // Anchor maximum = anchor minimum and size delta = size; with sDirty the graphic rebuilds.
  static void SetSize(engine::ui::Graphic* graphic, engine::Vector2 size, bool sDirty = true);

  static void SetUV(engine::ui::RawImage* image, UVType type);

  // The insets (left, bottom, right, top) that leave `ratio` of the mask's rectangle visible from
  // the origin's side; see Mask2DJob.
  static engine::Vector4 GetFill(const engine::ui::RectMask2D* mask, FillOrigin origin, float ratio);
  static void SetFill(engine::ui::RectMask2D* mask, FillOrigin origin, float ratio);
  // The insets multiplied by (scale.x, scale.y, scale.y, scale.x).
  static void SetFill(engine::ui::RectMask2D* mask, FillOrigin origin, float ratio, engine::Vector2 scale);
  static engine::Vector4 GetPadding(const engine::ui::RectMask2D* mask, engine::Vector2 pivot,
                                    engine::Vector2 ratio);
  static void SetPadding(engine::ui::RectMask2D* mask, engine::Vector2 pivot, engine::Vector2 ratio);
  static void SetPadding(engine::ui::RectMask2D* mask, engine::Vector2 pivot, engine::Vector2 ratio,
                         engine::Vector2 scale);

  // Per origin, the share of the hidden width and height that goes to each inset.
  struct FillShares {
    float left, bottom, right, top;  // of w for left/right, of h for bottom/top
  };
  static const std::array<FillShares, 15> Mask2DJob;
};

}  // namespace Velmorant::Util
