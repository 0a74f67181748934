#pragma once

namespace vn::corelib {

class KViewContext;

// A view component told its context once, when the view's instance is made.
class IKViewInit {
 public:
  virtual ~IKViewInit() = default;
  virtual void Init(KViewContext* context) = 0;
};

}  // namespace vn::corelib
