#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// Asks whether to go to another store; OK loads its scene.
class PanelChangeRoom : public engine::Behaviour {
 public:
  // Writes the store's name and icon, keeps the scene and shows the panel.
  void SetUI(const std::string& name, engine::ui::Sprite iconSprite, const std::string& scene);
  // Loads the scene named NameScene.
  void ChangeScene();

  std::string NameScene;

  // Editor fields.
  engine::Ref<engine::ui::Text> _nameStore;
  engine::Ref<engine::ui::Image> _iconImg;
  engine::Ref<engine::ui::Button> _btnOk;

  template <class V>
  void VisitFields(V& v) {
    v("_nameStore", _nameStore);
    v("_iconImg", _iconImg);
    v("_btnOk", _btnOk);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
