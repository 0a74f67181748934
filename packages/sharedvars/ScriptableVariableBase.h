#pragma once

#include <string>
#include <string_view>

#include "packages/sharedvars/Persistence.h"
#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// A shared variable's persistence: its value as text, saved under the asset id in the runtime's
// key-value store. Kinds override the text form and, where they keep another format, Save and Load.
class ScriptableVariableBase : public ScriptableAsset {
 public:
  const Persistence& GetPersistence() const { return _persistence; }
  void SetPersistence(Persistence persistence) { _persistence = persistence; }

  // Writes DataString() under the asset id and flushes the store, so the value survives a crash.
  virtual void Save();
  // Reads the text under the asset id. An absent or empty text changes nothing; a text that holds
  // no value is logged as an error and changes nothing. Loading never raises the change event.
  virtual void Load();
  // Replaces the value with the one the text holds, without raising the change event. False, with
  // the value unchanged, when the text holds none.
  virtual bool ParseDataFromString(std::string_view text) = 0;
  // The value as the text Save() writes.
  virtual std::string DataString() const = 0;

 protected:
  using ScriptableAsset::ScriptableAsset;

  // Before a read or write: loads once when the policy asks for it.
  void EnsureLoaded() {
    if (!_loaded && _persistence.loadOnFirstUse) Load();
    _loaded = true;
  }
  // After a write that changed the value: saves when the policy asks for it.
  void SaveIfPolicy() {
    if (_persistence.saveOnChange) Save();
  }
  void MarkLoaded() { _loaded = true; }
  // The text saved under the asset id, empty when there is none.
  std::string SavedText() const;
  void ReportBadText(std::string_view text) const;

 private:
  Persistence _persistence;
  bool _loaded = false;
};

}  // namespace sharedvars
