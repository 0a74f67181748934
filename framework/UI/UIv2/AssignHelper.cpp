/*
 * Keeps the currently mounted interface class in a slot belonging to the current runtime, which
 * mounting overwrites and unmounting clears by identity.
 */
#include "framework/UI/UIv2/AssignHelper.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Velmorant::UIv2 {

namespace {

struct Mounted {
  engine::Ref<IClickEventable> _mountedScript;
};

Mounted& Slot() {
  return engine::Runtime::Current().Statics<Mounted>();
}

}  // namespace

bool AssignHelper::MountUI(IClickEventable* script) {
  if (script == nullptr) {
    engine::Runtime::Current().GetLog().Error(
        "[Velmorant.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
    return false;
  }
  Slot()._mountedScript = script;
  return true;
}

// With A mounted and then B, a late unmount of A finds B in the slot and leaves it there.
void AssignHelper::UnmountUI(IClickEventable* script) {
  Mounted& slot = Slot();
  if (script != nullptr && slot._mountedScript.Get() == script) slot._mountedScript.Reset();
}

IClickEventable* AssignHelper::MountedScript() {
  return Slot()._mountedScript.Get();
}

}  // namespace Velmorant::UIv2
