#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/timeline/TimelinePlayer.h"

namespace Kestrolane {

// The looping fill hint: each time its timeline stops it plays again while a goods generator of the
// store needs goods, and switches itself off the first time none does.
class TimeLineStore : public engine::Behaviour {
 public:
  void OnStopped(timeline::TimelinePlayer& player);

  // Editor fields.
  engine::Ref<timeline::TimelinePlayer> director;

  template <class V>
  void VisitFields(V& v) {
    v("director", director);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
