/*
 * Passes the configured address to the application's OpenURL once the clicked button has been
 * matched.
 */
#include "framework/UI/SimpleOpenURLBtn.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UI {

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(engine::ui::Button* button) {
  if (button == nullptr || button != _button.Get() || _url.empty()) return;
  engine::Runtime::Current().App().OpenURL(_url);
}

}  // namespace Velmorant::UI
