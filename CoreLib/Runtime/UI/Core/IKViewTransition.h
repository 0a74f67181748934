#pragma once

namespace vn::corelib {

// The hooks a view gets around each show and hide.
class IKViewTransition {
 public:
  virtual ~IKViewTransition() = default;
  virtual void OnBeforeShow() = 0;
  virtual void OnAfterShow() = 0;
  virtual void OnBeforeHide() = 0;
  virtual void OnAfterHide() = 0;
};

}  // namespace vn::corelib
