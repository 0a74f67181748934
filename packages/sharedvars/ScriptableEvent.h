#pragma once

#include <string>

#include "engine/core/Event.h"
#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// A shared event channel: Raise(arg) calls every handler of Raised, listener components included,
// in the order they subscribed (see engine::Event).
template <class Arg>
class ScriptableEvent : public ScriptableAsset {
 public:
  ScriptableEvent(std::string name, std::string id) : ScriptableAsset(std::move(name), std::move(id)) {}

  void Raise(Arg arg) const { Raised.Raise(arg); }

  engine::Event<Arg> Raised;
};

}  // namespace sharedvars
