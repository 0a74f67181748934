#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A label. The string is kept byte for byte, rich-text tags such as "<color=#FFB100>" included:
// nothing here parses or strips them.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  void Append(std::string_view more) { _text += more; }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("text", _text);
  }

 private:
  std::string _text;
};

}  // namespace engine::ui
