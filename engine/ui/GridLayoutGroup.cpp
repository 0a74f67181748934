/*
 * Each LateUpdate compares the group with a snapshot of its last layout and rebuilds only on a
 * difference. Rebuild takes the new snapshot, then hands the children to ArrangeChildren, which
 * subclasses may replace.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridPlacement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Visits the children to lay out: active, with a rect transform, in child order.
template <class Visit>
void VisitLayoutChildren(const Transform& group, Visit visit) {
  for (size_t i = 0; i < group.ChildCount(); ++i) {
    GameObject& child = group.GetChild(i).GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) visit(*rect);
  }
}

}  // namespace

void GridLayoutGroup::Rebuild() {
  auto* rect = GetComponent<RectTransform>();
  // Leaving before _dirty is cleared keeps a requested layout pending until the object has a rect
  // transform.
  if (rect == nullptr) return;
  std::vector<RectTransform*> children;
  _laidOutChildren.clear();
  VisitLayoutChildren(GetTransform(), [&](RectTransform& child) {
    children.push_back(&child);
    _laidOutChildren.push_back(child.InstanceId());
  });
  const Rect own = rect->GetRect();
  _laidOutSize = {own.width, own.height};
  _laidOutSettings = _settings;
  _dirty = false;
  ArrangeChildren(children, _laidOutSize);
}

bool GridLayoutGroup::Changed() {
  if (_dirty || _settings != _laidOutSettings) return true;
  auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return false;
  const Rect own = rect->GetRect();
  if (own.width != _laidOutSize.x || own.height != _laidOutSize.y) return true;
  // Compared in place: no allocation on a frame where nothing changed.
  size_t index = 0;
  bool same = true;
  VisitLayoutChildren(GetTransform(), [&](RectTransform& child) {
    // The bound is tested before the lookup, since there may be more children now than at the last
    // layout.
    same = same && index < _laidOutChildren.size() && _laidOutChildren[index] == child.InstanceId();
    ++index;
  });
  // The count catches removals at the end: after a, b, c a remaining a, b matches throughout, but
  // 2 differs from 3.
  return !same || index != _laidOutChildren.size();
}

void GridLayoutGroup::LateUpdate() {
  if (Changed()) Rebuild();
}

void GridLayoutGroup::ArrangeChildren(const std::vector<RectTransform*>& children, Vector2 groupSize) {
  const std::vector<Vector2> corners =
      GridPlacement::Place(_settings, groupSize, static_cast<int32_t>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) PlaceInCell(*children[i], corners[i], _settings.cellSize);
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, Vector2 corner, Vector2 cellSize) {
  RectLayout layout = child.Layout();
  layout.anchorMin = layout.anchorMax = Vector2{0.0f, 1.0f};
  layout.sizeDelta = cellSize;
  child.SetLayout(layout);
  // The pivot is what gets positioned, with y pointing up. Corner (10, 20), cell (100, 50) and
  // pivot (0.5, 0.5) give x = 10 + 50 = 60 and y = -20 - 25 = -45.
  child.SetAnchoredPosition(
      {corner.x + cellSize.x * layout.pivot.x, -corner.y - cellSize.y * (1.0f - layout.pivot.y)});
}

}  // namespace engine::ui
