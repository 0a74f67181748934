/*
 * Funnels trigger and collision callbacks into the same Enter and Exit, which apply the tag filter
 * and then raise the matching event.
 */
#include "game/kit/Components/Trigger.h"

#include <algorithm>

#include "engine/world/physics/Collider.h"

namespace Kestrolane {

bool Trigger::CheckGOTag(const engine::GameObject& other) const {
  return std::any_of(_allowedTags.begin(), _allowedTags.end(),
                     [&](const std::string& tag) { return !tag.empty() && other.CompareTag(tag); });
}

bool Trigger::Passes(const engine::GameObject& other) const {
  // An empty list lets everything through even with the limit on, but a list holding just empty
  // strings lets nothing through.
  return !_useTagsLimit || _allowedTags.empty() || CheckGOTag(other);
}

void Trigger::Enter(engine::GameObject& other) {
  if (!Passes(other)) return;
  OnEnterTrigger.Raise(other);
  OnEnterTriggerCalls.Invoke();
}

void Trigger::Exit(engine::GameObject& other) {
  // The tag is tested afresh, so an object retagged while inside may enter without a matching
  // exit.
  if (!Passes(other)) return;
  OnExitTrigger.Raise(other);
  OnExitTriggerCalls.Invoke();
}

void Trigger::OnTriggerEnter(engine::Collider& other) {
  Enter(other.GetGameObject());
}

void Trigger::OnTriggerExit(engine::Collider& other) {
  Exit(other.GetGameObject());
}

void Trigger::OnCollisionEnter(engine::Collider& other) {
  Enter(other.GetGameObject());
}

void Trigger::OnCollisionExit(engine::Collider& other) {
  Exit(other.GetGameObject());
}

}  // namespace Kestrolane
