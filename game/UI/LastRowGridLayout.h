#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine::ui {
class RectTransform;
}

namespace Kestrolane {

// A grid layout whose short last line is aligned by itself (centred, for a centred grid) instead of
// starting at the block's edge. Full last lines place as a standard grid.
class LastRowGridLayout : public engine::ui::GridLayoutGroup {
 protected:
  void ArrangeChildren(const std::vector<engine::ui::RectTransform*>& children,
                       engine::Vector2 groupSize) override;
};

}  // namespace Kestrolane
