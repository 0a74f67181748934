#pragma once

namespace vn::corelib {

class KViewContext;

// Declared for views; the view stack never calls it.
class IKViewDataChange {
 public:
  virtual ~IKViewDataChange() = default;
  virtual void OnViewDataChange(KViewContext* context) = 0;
};

}  // namespace vn::corelib
