/*
 * Subscribes under a copy of eventName and unsubscribes under that same copy, so changing
 * eventName while enabled leaves no listener behind.
 */
#include "game/StoreV2/KEventListener.h"

#include "CoreLib/Runtime/Core/KEvent.h"

namespace Kestrolane {

void KEventListener::OnEnable() {
  _subscribed = eventName;
  vn::corelib::KEvent::AddListener<>(_subscribed, engine::Action<>(this, &KEventListener::OnEvent));
}

void KEventListener::OnDisable() {
  vn::corelib::KEvent::RemoveListener<>(_subscribed, engine::Action<>(this, &KEventListener::OnEvent));
}

}  // namespace Kestrolane
