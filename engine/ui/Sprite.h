#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/world/render/Texture2D.h"

namespace engine::ui {

// A picture an image shows: its asset name and its size in pixels, and, for a picture made at run
// time from a texture, that texture with the rectangle of it shown, the pivot (0..1 within the
// rectangle) and the pixels per world unit. An empty name is no sprite.
struct Sprite {
  Sprite() = default;
  Sprite(std::string spriteName, Vector2 spriteSize) : name(std::move(spriteName)), size(spriteSize) {}

  std::string name;
  Vector2 size;
  std::shared_ptr<const Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("size", size);
  }

  bool IsSet() const { return !name.empty(); }

  // A sprite of `rect` of the texture, named after the texture ("Sprite" when it has no name).
  static Sprite Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                       float pixelsPerUnit = 100.0f) {
    Sprite sprite;
    sprite.name = texture && !texture->Name().empty() ? texture->Name() : "Sprite";
    sprite.size = {rect.width, rect.height};
    sprite.texture = std::move(texture);
    sprite.rect = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }

  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.name == b.name && a.size == b.size && a.texture == b.texture && a.rect.x == b.rect.x &&
           a.rect.y == b.rect.y && a.rect.width == b.rect.width && a.rect.height == b.rect.height &&
           a.pivot == b.pivot && a.pixelsPerUnit == b.pixelsPerUnit;
  }
};

}  // namespace engine::ui
