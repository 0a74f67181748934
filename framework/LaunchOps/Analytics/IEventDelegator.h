#pragma once

namespace Velmorant::LaunchOps {

// A delegator's life: Init builds its handlers, Release drops them.
class IEventDelegator {
 public:
  virtual ~IEventDelegator() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
};

}  // namespace Velmorant::LaunchOps
