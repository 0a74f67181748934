/*
 * Rebuilds the enabled layout groups of an object tree, children before parents.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The recursion finishes before the object's own groups run, so they measure children whose nested
// groups have already placed their content. An inactive child is skipped with its whole subtree;
// the starting object's own active state is not checked.
void RebuildBelow(GameObject& object) {
  const Transform& transform = object.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    GameObject& child = transform.GetChild(i).GetGameObject();
    if (child.ActiveInHierarchy()) RebuildBelow(child);
  }
  for (HorizontalLayoutGroup* group : object.GetComponents<HorizontalLayoutGroup>()) {
    if (group->Enabled()) group->Rebuild();
  }
  for (GridLayoutGroup* group : object.GetComponents<GridLayoutGroup>()) {
    if (group->Enabled()) group->Rebuild();
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  RebuildBelow(layoutRoot.GetGameObject());
}

}  // namespace engine::ui
