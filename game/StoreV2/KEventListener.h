#pragma once

#include <string>

#include "engine/content/ActionList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"

namespace Kestrolane {

// Runs an editor action list each time its event-bus id arrives, while enabled ("TRIGGER_MONEY_FX"
// and its kin play the fly-in effects this way).
class KEventListener : public engine::Behaviour {
 public:
  std::string eventName;
  engine::ActionList onEventHandler;

  template <class V>
  void VisitFields(V& v) {
    v("eventName", eventName);
    v("onEventHandler", onEventHandler);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEvent() { onEventHandler.Invoke(); }

  std::string _subscribed;  // the id listened to, as it was when enabled
};

}  // namespace Kestrolane
