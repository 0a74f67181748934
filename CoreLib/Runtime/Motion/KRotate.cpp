/*
 * Accumulates the rotation in localRot and overwrites the transform's local rotation with it each
 * frame.
 */
#include "CoreLib/Runtime/Motion/KRotate.h"

#include "engine/core/Transform.h"

namespace vn::corelib {

void KRotate::Update() {
  localRot = localRot * engine::Quaternion::Euler(speed);
  GetTransform().SetLocalRotation(localRot);
}

}  // namespace vn::corelib
