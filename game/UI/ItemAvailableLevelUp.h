#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// One cell of the level-up screen: a picture and a name of something the new level brings.
class ItemAvailableLevelUp : public engine::Behaviour {
 public:
  // The picture becomes `sprite` when it is given (an empty one keeps the old picture); the name
  // becomes `name`.
  void SetItem(const engine::ui::Sprite& sprite, const std::string& name);

  // Editor fields.
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Text> _txtName;

  template <class V>
  void VisitFields(V& v) {
    v("_image", _image);
    v("_txtName", _txtName);
  }
};

}  // namespace Kestrolane
