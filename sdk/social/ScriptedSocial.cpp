/*
 * Init only parks its completion; CompleteInit sets the flag, then posts the parked completions in
 * call order and empties the list.
 */
#include "sdk/social/ScriptedSocial.h"

#include <utility>

namespace sdk {

bool ScriptedSocial::CompleteInit() {
  if (_pendingInits.empty()) return false;
  _initialized = true;
  for (auto& completion : _pendingInits) PostCompletion(std::move(completion));
  _pendingInits.clear();
  return true;
}

void ScriptedSocial::Init(InitCompletion completion) {
  Record("Init");
  _pendingInits.push_back(std::move(completion));
}

}  // namespace sdk
