#pragma once

namespace vn::corelib {

// Implemented by a component of a pooled object that wants to know when the object is taken from
// its pool and given back. The pool calls the first such component of the object.
class IKPoolHandler {
 public:
  virtual ~IKPoolHandler() = default;
  virtual void OnGet() = 0;
  virtual void OnReturn() = 0;
};

}  // namespace vn::corelib
