/*
 * Fills a confirmation panel for one store and loads that store's scene when OK is tapped. SetUI
 * has to run before the tap, since ChangeScene loads whatever name NameScene holds at that moment.
 */
#include "game/UI/PanelChangeRoom.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrolane {

void PanelChangeRoom::OnEnable() {
  if (engine::ui::Button* ok = _btnOk.Get())
    ok->OnClick.AddListener(engine::Action<>(this, &PanelChangeRoom::ChangeScene));
}

void PanelChangeRoom::OnDisable() {
  if (engine::ui::Button* ok = _btnOk.Get())
    ok->OnClick.RemoveListener(engine::Action<>(this, &PanelChangeRoom::ChangeScene));
}

void PanelChangeRoom::SetUI(const std::string& name, engine::ui::Sprite iconSprite,
                            const std::string& scene) {
  if (engine::ui::Text* text = _nameStore.Get()) text->SetText(name);
  if (engine::ui::Image* icon = _iconImg.Get()) icon->SetSprite(std::move(iconSprite));
  NameScene = scene;
  // Activated last, so the panel comes up with its texts and scene name already set.
  GetGameObject().SetActive(true);
}

void PanelChangeRoom::ChangeScene() {
  engine::Runtime::Current().Scenes().LoadScene(NameScene);
}

}  // namespace Kestrolane
