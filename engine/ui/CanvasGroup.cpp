/*
 * Combines the enabled canvas groups on an object and its ancestors on each query; nothing is
 * cached, so a changed group counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {

// True when no enabled group fails `flag`, hence also when there are no groups.
template <class Flag>
bool AllGroups(const GameObject& object, Flag flag) {
  for (const CanvasGroup* group : object.GetComponentsInParent<CanvasGroup>(true)) {
    if (group->Enabled() && !flag(*group)) return false;
  }
  return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  _alpha = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  // Starting from 1 leaves an object without groups opaque; two nested groups at 0.5 give 0.25.
  float alpha = 1.0f;
  for (const CanvasGroup* group : object.GetComponentsInParent<CanvasGroup>(true)) {
    if (group->Enabled()) alpha *= group->Alpha();
  }
  return alpha;
}

// One enabled group at alpha 0 makes the product 0 and hides everything below it.
bool IsShown(const GameObject& object) {
  return object.ActiveInHierarchy() && CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

}  // namespace engine::ui
