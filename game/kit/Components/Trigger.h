#pragma once

#include <string>
#include <vector>

#include "engine/content/ActionList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Kestrolane {

// Relays the bodies entering and leaving its object's collider, trigger or solid, as events with
// the other object; with the tag limit on, only objects of an allowed tag pass. Each event also runs
// the calls the editor wired to it, after the code's listeners.
class Trigger : public engine::Behaviour {
 public:
  // Some non-empty entry of the allowed tags equals the object's tag.
  bool CheckGOTag(const engine::GameObject& other) const;

  engine::Event<engine::GameObject&> OnEnterTrigger;
  engine::Event<engine::GameObject&> OnExitTrigger;
  // The editor's calls on each event (content writes them under the event's name).
  engine::ActionList OnEnterTriggerCalls;
  engine::ActionList OnExitTriggerCalls;

  bool _useTagsLimit = false;
  std::vector<std::string> _allowedTags;

  template <class V>
  void VisitFields(V& v) {
    v("_useTagsLimit", _useTagsLimit);
    v("_allowedTags", _allowedTags);
    v("OnEnterTrigger", OnEnterTriggerCalls);
    v("OnExitTrigger", OnExitTriggerCalls);
  }

  // The contact handling, public for the kit's own callers.
  void Enter(engine::GameObject& other);
  void Exit(engine::GameObject& other);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnCollisionExit(engine::Collider& other) override;

 private:
  bool Passes(const engine::GameObject& other) const;
};

}  // namespace Kestrolane
