#pragma once

#include "engine/core/Callback.h"
#include "framework/Core/UpdateNotifyHelper.h"

namespace Velmorant::Core {

// The update-notice popup's view, a component of the popup's template.
class IUpdateNotifyPopupView {
 public:
  virtual ~IUpdateNotifyPopupView() = default;

  // Shows the popup; the view calls `onCloseCallback` once with the player's answer.
  virtual void Show(engine::Action<UpdateNotifyHelper::EResult> onCloseCallback) = 0;
  virtual void Hide() = 0;
};

}  // namespace Velmorant::Core
