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
  void SetText(std::string text) { _text = std::move(text); }
  void Append(std::string_view more) { _text += more; }

  // Null: the default font. The font material is the graphic's material.
  const std::shared_ptr<const Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<const Font> font) { _font = std::move(font); }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("text", _text);
  }

 private:
  std::string _text;
  std::shared_ptr<const Font> _font;
};

}  // namespace engine::ui
