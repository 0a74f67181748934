#pragma once

#include "packages/sharedvars/ScriptableVariable.h"

namespace sharedvars {

// A shared reference: Handle is an engine::Ref<T> to an object ("SO_PlayerRef" → the player), which
// tests false once the object is destroyed, or a pointer to an asset that lives for the run
// ("SO_OpeningAnimator" → a controller). A reference has no text form: it is never saved or loaded,
// whatever its persistence says.
template <class Handle>
class ScriptableReference : public ScriptableVariable<Handle> {
 public:
  ScriptableReference(std::string name, std::string id, Handle initial = {})
      : ScriptableVariable<Handle>(std::move(name), std::move(id), std::move(initial)) {}

  void Save() override {}
  void Load() override { this->MarkLoaded(); }
  bool ParseDataFromString(std::string_view) override { return false; }
  std::string DataString() const override { return {}; }
};

}  // namespace sharedvars
