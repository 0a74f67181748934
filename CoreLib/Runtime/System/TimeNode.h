#pragma once

#include <utility>

#include "engine/core/Callback.h"

namespace vn::corelib {

// One point of a timeline: Trigger() runs when the timeline's clock reaches `triggerTime` (seconds).
// Callers may derive their own node kinds.
class TimeNode {
 public:
  TimeNode() = default;
  explicit TimeNode(float time) : triggerTime(time) {}
  virtual ~TimeNode() = default;

  virtual void Trigger() {}

  float triggerTime = 0;
};

// A node that calls a callback; what the callback throws is logged as a warning.
class TimeNodeAction : public TimeNode {
 public:
  TimeNodeAction(float time, engine::Action<> callback) : TimeNode(time), action(std::move(callback)) {}

  void Trigger() override;

  engine::Action<> action;
};

}  // namespace vn::corelib
