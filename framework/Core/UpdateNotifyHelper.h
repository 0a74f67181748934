#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace Velmorant::Core {

// The update-notice popup: one view, made from the template the settings name and kept across
// scene loads, shown to one caller at a time.
class UpdateNotifyHelper {
 public:
  enum class EResult { Update = 1, NotNow = 2 };

  UpdateNotifyHelper() = delete;

  // Shows the popup when none is visible and the view can be loaded; the result the view closes
  // with goes to `onHideCallback`. Otherwise `onHideCallback(NotNow)` at once.
  static void ShowPopup(engine::Action<EResult> onHideCallback);
  // Hides a visible popup; its callback is not called.
  static void HidePopup();
  // True when the view exists or was made now; each failure is logged.
  static bool TryLoadView();
  static bool IsVisiblePopup();
};

}  // namespace Velmorant::Core
