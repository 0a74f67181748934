#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A typeface a label is set in, by its asset name.
struct Font {
  std::string name;
  friend bool operator==(const Font&, const Font&) = default;
};

// A label. The string is kept byte for byte, rich-text tags such as "<color=#FFB100>" included:
// nothing here parses or strips them.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  // Both rebuild the mesh when the text changes.
  void SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    SetVerticesDirty();
  }
  void Append(std::string_view more) {
    if (more.empty()) return;
    _text += more;
    SetVerticesDirty();
  }

  // Null: the default font. The font material is the graphic's material.
  const std::shared_ptr<const Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<const Font> font) { _font = std::move(font); }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("text", _text);
  }

 protected:
  // The headless layout: one line of equal cells across the rectangle, one per code point, and a
  // quad for each that is not white space, its corners top-left, top-right, bottom-right,
  // bottom-left with uv (0, 1), (1, 1), (1, 0), (0, 0).
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::string _text;
  std::shared_ptr<const Font> _font;
};

}  // namespace engine::ui
