/*
 * Logs a missing close button at start-up; a button that is there gets HideElement as a click
 * listener, bound through a UIElement reference to the panel.
 */
#include "game/kit/UI/ShopPanel.h"

#include "engine/core/Log.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void ShopPanel::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_close) log->Error("Shop Panel: button close is null.");
  }
  if (engine::ui::Button* close = _close.Get())
    close->OnClick.AddListener(engine::Action<>(engine::Ref<UIElement>(this), &UIElement::HideElement));
}

}  // namespace Kestrolane
