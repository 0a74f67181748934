/*
 * Writes the given explanation into the panel's text, then activates the panel's object.
 */
#include "game/UI/PanelLockRoom.h"

#include "engine/core/GameObject.h"

namespace Kestrolane {

void PanelLockRoom::SetUI(const std::string& content) {
  if (engine::ui::Text* text = _txtContent.Get()) text->SetText(content);
  GetGameObject().SetActive(true);
}

}  // namespace Kestrolane
