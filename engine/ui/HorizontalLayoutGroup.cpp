/*
 * Walks the laid-out children with a running x to place them in a row, and uses the same walk to
 * measure the row, so both skip the same children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Visits the active children with rect transforms in child order.
template <class Visit>
void ForEachLaidOutChild(const Transform& parent, Visit visit) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    GameObject& child = parent.GetChild(i).GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) visit(*rect);
  }
}

}  // namespace

void HorizontalLayoutGroup::Rebuild() {
  float x = static_cast<float>(_padding.left);
  const float top = static_cast<float>(_padding.top);
  ForEachLaidOutChild(GetTransform(), [&](RectTransform& child) {
    // Read before the anchors close, because a stretched child's size depends on them. With the
    // anchors together, sizeDelta is the whole size, so writing it back keeps the child's
    // dimensions.
    const Rect rect = child.GetRect();
    const Vector2 size{rect.width, rect.height};
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // Positions the pivot, with y negative below the top anchor. At x 10 and top 5, a 100 × 40
    // child with a centred pivot goes to (60, -25).
    child.SetAnchoredPosition({x + size.x * pivot.x, -top - size.y * (1.0f - pivot.y)});
    x += size.x + _spacing;
  });
}

float HorizontalLayoutGroup::PreferredWidth() const {
  float width = static_cast<float>(_padding.Horizontal());
  int32_t count = 0;
  ForEachLaidOutChild(GetTransform(), [&](RectTransform& child) {
    width += child.GetRect().width;
    ++count;
  });
  return count > 1 ? width + _spacing * static_cast<float>(count - 1) : width;
}

}  // namespace engine::ui
