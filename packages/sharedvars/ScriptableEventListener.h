#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "packages/sharedvars/ScriptableEvent.h"

namespace sharedvars {

// A component that answers shared events: while it is enabled on an active object, each raise of
// a response's event raises that response with the event's argument. The responses are read when
// the component is enabled; change them while it is disabled.
template <class Arg>
class ScriptableEventListener : public engine::Behaviour {
 public:
  struct EventResponse {
    ScriptableEvent<Arg>* scriptableEvent = nullptr;
    engine::Event<Arg> response;
  };

  std::vector<EventResponse>& EventResponses() { return _eventResponses; }

 protected:
  void OnEnable() override {
    for (size_t i = 0; i < _eventResponses.size(); ++i) {
      ScriptableEvent<Arg>* channel = _eventResponses[i].scriptableEvent;
      if (channel == nullptr) continue;
      engine::Action<Arg> handler([this, i](Arg arg) { _eventResponses.at(i).response.Raise(arg); });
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
