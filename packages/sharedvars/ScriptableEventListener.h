#pragma once

#include <vector>

#include "engine/content/ActionList.h"
#include "engine/content/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/sharedvars/ScriptableEvent.h"
#include "packages/sharedvars/SharedAssetFile.h"

namespace sharedvars {

// The object a raised transform stands for in a content file's calls.
inline engine::GameObject* ObjectOf(engine::Transform* transform) {
  return transform != nullptr ? &transform->GetGameObject() : nullptr;
}

// A component that answers shared events: while it is enabled on an active object, each raise of
// a response's event raises that response with the event's argument: first the handlers added in
// code, then the calls a content file wires, which are given the argument's object (ObjectOf(arg)).
// The responses are read when the component is enabled; change them while it is disabled.
//
// In a content file:
//   "_eventResponses": [{"_scriptableEvent": {"ref": asset id},
//                        "_response": [{"target": {"ref": object id}, "method": "Name"}]}]
template <class Arg>
class ScriptableEventListener : public engine::Behaviour {
 public:
  struct EventResponse {
    engine::AssetHandle<ScriptableEvent<Arg>> scriptableEvent;
    engine::Event<Arg> response;
    engine::ObjectActionList calls;

    template <class V>
    void VisitFields(V& v) {
      v("_scriptableEvent", scriptableEvent);
      v("_response", calls);
    }
  };

  std::vector<EventResponse>& EventResponses() { return _eventResponses; }

  template <class V>
  void VisitFields(V& v) {
    v("_eventResponses", _eventResponses);
  }

 protected:
  void OnEnable() override {
    for (size_t i = 0; i < _eventResponses.size(); ++i) {
      ScriptableEvent<Arg>* channel = _eventResponses[i].scriptableEvent.Get();
      if (channel == nullptr) continue;
      engine::Action<Arg> handler([this, i](Arg arg) {
        EventResponse& answer = _eventResponses.at(i);
        answer.response.Raise(arg);
        answer.calls.Invoke(ObjectOf(arg));
      });
      channel->Raised += handler;
      _subscriptions.push_back({channel, std::move(handler)});
    }
  }

  void OnDisable() override {
    for (const Subscription& subscription : _subscriptions)
      subscription.channel->Raised -= subscription.handler;
    _subscriptions.clear();
  }

 private:
  struct Subscription {
    ScriptableEvent<Arg>* channel;
    engine::Action<Arg> handler;
  };

  std::vector<EventResponse> _eventResponses;
  std::vector<Subscription> _subscriptions;
};

}  // namespace sharedvars
