#pragma once

#include <string>
#include <string_view>

#include "engine/services/json/JsonRecord.h"
#include "packages/sharedvars/ListFloat.h"
#include "packages/sharedvars/ListString.h"
#include "packages/sharedvars/ScriptableVariable.h"

namespace sharedvars {

// A shared list held as a one-field record (ListInt, ListString, ListFloat). Save() writes the
// record's compact JSON, {"list":[…]}, under the asset id and flushes the store; Load() reads that
// JSON back, whatever ParseDataFromString accepts.
template <engine::PlainRecord R>
class ScriptableList : public ScriptableVariable<R> {
 public:
  ScriptableList(std::string name, std::string id, R initial = {})
      : ScriptableVariable<R>(std::move(name), std::move(id), std::move(initial)) {}

  void Load() override {
    this->MarkLoaded();
    const std::string text = this->SavedText();
    if (!text.empty() && !ReadRecord(text)) this->ReportBadText(text);
  }
  bool ParseDataFromString(std::string_view text) override { return ReadRecord(text); }
  std::string DataString() const override { return engine::ToJsonText(this->Current()); }

 protected:
  bool ReadRecord(std::string_view json) {
    auto record = engine::FromJsonText<R>(json, {});
    if (!record) return false;
    this->Assign(std::move(*record));
    return true;
  }
};

using ScriptableListString = ScriptableList<ListString>;
using ScriptableListFloat = ScriptableList<ListFloat>;

}  // namespace sharedvars
