#pragma once

namespace Velmorant::LaunchOps {

// Marker base of every analytics handler: one handler per analytics SDK and event kind.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
};

}  // namespace Velmorant::LaunchOps
