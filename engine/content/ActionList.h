#pragma once

#include <string>
#include <vector>

#include "engine/content/EditorMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// One editor-wired call: a method (see EditorMethods) on the components of an object, with the
// entry's one fixed argument, if any, or (`raised`) the object its list is raised with.
struct ActionCall {
  Ref<GameObject> target;
  std::string method;
  MethodArgument argument;
  bool raised = false;
};

// An editor action list. Content files write it as a list of
//   {"target": {"ref": object id}, "method": "Name"}
// or, for a method of one argument,
//   {"target": {"ref": object id}, "method": "Name", "argument": value}
// with a value of true or false, a whole number, a number, a text or {"ref": object id}. The
// objects are in the same file, and some type registered the method taking that kind of argument
// (a whole number serves a method taking a number); anything else is refused.
struct ActionList {
  std::vector<ActionCall> calls;

  // Calls each entry in order; an entry whose object is gone is skipped.
  void Invoke() const {
    for (const ActionCall& call : calls) {
      if (GameObject* object = call.target.Get()) EditorMethods::Call(*object, call.method, call.argument);
    }
  }
  bool Empty() const { return calls.empty(); }
};

// An editor action list that its owner raises with an object, as a transform event's response is.
// Content writes it as an ActionList; an entry without an argument of its own whose method takes an
// object (a game object or a transform) is given the raised one.
struct ObjectActionList : ActionList {
  // Calls each entry in order, the raised object (null for none) to those that take it; an entry
  // whose object is gone is skipped.
  void Invoke(GameObject* raised) const {
    for (const ActionCall& call : calls) {
      GameObject* object = call.target.Get();
      if (object == nullptr) continue;
      EditorMethods::Call(*object, call.method,
                          call.raised ? MethodArgument(Ref<GameObject>(raised)) : call.argument);
    }
  }
};

}  // namespace engine
