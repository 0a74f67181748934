#include "packages/sharedvars/ScriptableVariableBase.h"

#include "engine/core/Runtime.h"

namespace sharedvars {

void ScriptableVariableBase::Save() {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  store.SetString(Id(), DataString());
  // The store reports a flush it refuses and a write that fails, and retries at the next flush.
  store.Flush();
}

void ScriptableVariableBase::Load() {
  MarkLoaded();
  const std::string text = SavedText();
  if (!text.empty() && !ParseDataFromString(text)) ReportBadText(text);
}

std::string ScriptableVariableBase::SavedText() const {
  return engine::Runtime::Current().Preferences().GetString(Id());
}

void ScriptableVariableBase::ReportBadText(std::string_view text) const {
  engine::Runtime::Current().GetLog().Error("Shared variable \"" + Name() + "\": the text saved under " +
                                            Id() + " holds no value, kept as it was: " + std::string(text));
}

}  // namespace sharedvars
