#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace vn::corelib {

// One of the frame pump's parameterless events. Subscribers run in the order they subscribed;
// Add keeps duplicates and Remove takes out the last equal subscriber, as event fields do. A raise
// calls the subscribers present when it began. A subscriber that throws is logged at exception
// level, naming the event, and the next subscriber runs.
class FrameEvent {
 public:
  explicit FrameEvent(std::string name) : _name(std::move(name)) {}

  void Add(engine::Action<> subscriber);
  void Remove(const engine::Action<>& subscriber);

  void Raise() const;

 private:
  // The list, copied first when a raise in progress still holds it.
  std::vector<engine::Action<>>& Writable();

  std::string _name;
  std::shared_ptr<std::vector<engine::Action<>>> _subscribers;
};

}  // namespace vn::corelib
