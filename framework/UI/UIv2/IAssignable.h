#pragma once

namespace Velmorant::UIv2 {

// Marks an interface class that a generator assigns its elements to.
class IAssignable {
 protected:
  ~IAssignable() = default;
};

}  // namespace Velmorant::UIv2
