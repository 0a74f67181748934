#pragma once

#include "packages/sharedvars/ListInt.h"
#include "packages/sharedvars/ScriptableList.h"

namespace sharedvars {

// A shared number list (the star levels' rewards). Saved and loaded as JSON like every list; its
// text form for ParseDataFromString is comma-separated numbers instead.
class ScriptableListInt : public ScriptableList<ListInt> {
 public:
  using ScriptableList::ScriptableList;

  // Splits the text at every comma and keeps, in order, each part that is a whole number: "3,x,4"
  // gives 3, 4. Always succeeds; a text without numbers gives an empty list.
  bool ParseDataFromString(std::string_view text) override;
};

}  // namespace sharedvars
