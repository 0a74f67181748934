/*
 * Holds the two looks a star can have and the images they are applied to, and gives each field a
 * name through which a visitor can reach it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace vn::corelib {

// A row of star images, the first N lit.
class UIStar : public engine::Behaviour {
 public:
  engine::ui::Sprite on;
  engine::ui::Sprite off;
  engine::ui::Color onColor = engine::ui::Color::White();
  engine::ui::Color offColor{0.5f, 0.5f, 0.5f, 0.5f};
  // Order matters: an image's index decides whether it is lit. Empty references are skipped but
  // still take up an index.
  std::vector<engine::Ref<engine::ui::Image>> images;

  void SetStar(int32_t value);

  template <class V>
  void VisitFields(V& v) {
    v("on", on);
    v("off", off);
    v("onColor", onColor);
    v("offColor", offColor);
    v("images", images);
  }
};

}  // namespace vn::corelib
