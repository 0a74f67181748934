/*
 * Collects ancestors, wires button clicks and forwards sound effects to KApi as a command.
 */
#include "CoreLib/Runtime/Core/KUtils.h"

#include <algorithm>

#include "CoreLib/Runtime/Core/KApi.h"

namespace vn::corelib {

std::vector<engine::Transform*> KUtils::GetParents(engine::Transform* child, bool includeMe,
                                                   engine::Transform* root) {
  std::vector<engine::Transform*> parents;
  if (includeMe) parents.push_back(child);
  // A null child with includeMe still gives a list of one null entry.
  if (child == nullptr) return parents;
  for (engine::Transform* at = child->Parent(); at != nullptr; at = at->Parent()) {
    parents.push_back(at);
    // Tested after the push, so the root itself is part of the result.
    if (at == root) break;
  }
  // The walk climbs from the child: C under B under A is gathered as C, B, A and returned as A, B,
  // C.
  std::reverse(parents.begin(), parents.end());
  return parents;
}

void KUtils::SetupButton(engine::ui::Button* button, const engine::Action<>& action) {
  if (button == nullptr || !action) return;
  // Removing an equal listener first keeps a repeated setup from firing the action twice per
  // click.
  button->OnClick.RemoveListener(action);
  button->OnClick.AddListener(action);
}

void KUtils::SetupButtons(const std::vector<std::pair<engine::ui::Button*, engine::Action<>>>& pairs) {
  for (const auto& [button, action] : pairs) {
    if (button == nullptr || button->IsMarkedForDestroy() || !action) continue;
    SetupButton(button, action);
  }
}

void KUtils::PlaySFX(const std::string& id) {
  KApi::Execute("PlaySFX", "id", id);
}

}  // namespace vn::corelib
