#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace Kestrolane {

// What the level-up screen shows for one reward.
struct ItemLevelUp {
  engine::ui::Sprite image;
  std::string title;

  template <class V>
  void VisitFields(V& v) {
    v("image", image);
    v("title", title);
  }
};

}  // namespace Kestrolane
