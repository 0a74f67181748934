/*
 * Enters an object in the runtime's store on construction, takes it out on destruction, and passes
 * destroy requests on to the runtime.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace engine {

Object::Object() {
  Runtime::Current().Objects().Register(*this);
}

Object::~Object() {
  // Without a live runtime there is no store to leave.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->Objects().Unregister(*this);
}

void Object::Destroy(Object* target) {
  if (target == nullptr || target->_markedForDestroy) return;
  Runtime::Current().MarkForDestroy(*target);
}

void Object::DestroyImmediate(Object* target) {
  if (target == nullptr) return;
  Runtime::Current().DestroyNow(*target);
}

}  // namespace engine
