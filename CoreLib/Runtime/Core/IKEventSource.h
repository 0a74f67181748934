#pragma once

namespace vn::corelib {

// Marks a component that raises events on a dispatcher of its own (see KEventExtension).
class IKEventSource {
 public:
  virtual ~IKEventSource() = default;
};

}  // namespace vn::corelib
