#pragma once

#include <string>
#include <vector>

#include "engine/content/EditorMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// One editor-wired call: a method (see EditorMethods) on the components of an object.
struct ActionCall {
  Ref<GameObject> target;
  std::string method;
};

// An editor action list without arguments. Content files write it as a list of
//   {"target": {"ref": object id}, "method": "Name"}
// with the object in the same file and a method some type registered; anything else is refused.
struct ActionList {
  std::vector<ActionCall> calls;

  // Calls each entry in order; an entry whose object is gone is skipped.
  void Invoke() const {
    for (const ActionCall& call : calls) {
      if (GameObject* object = call.target.Get()) EditorMethods::Call(*object, call.method);
    }
  }
  bool Empty() const { return calls.empty(); }
};

}  // namespace engine
