#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Kestrolane {

// The development panel: ad-skip switches, open every zone, and a toggle that shows the cheat
// controls. Outside development builds it deactivates itself at creation and does nothing.
class ManagerPanelCheat : public engine::Behaviour {
 public:
  enum class TypeCheat : int32_t { cheatInter = 0, cheatRV = 1 };
  friend constexpr std::array<TypeCheat, 2> EnumValues(TypeCheat) {
    return {TypeCheat::cheatInter, TypeCheat::cheatRV};
  }

  static constexpr const char* kKeyInter = "cheatEnableInter";
  static constexpr const char* kKeyRV = "cheatEnableRV";

  void OnCheatAdsInter();
  void OnCheatAdsRV();
  // Reloads one switch from its key, writes its button's text and applies it to the ads.
  void UpdateCheatButton(std::string_view key, engine::ui::Button* button, bool& value, TypeCheat typeCheat);
  void OnOpenAll();
  void SetActiveListBtn();

  bool cheatActivated = false;
  bool cheatEnableInter = false;
  bool cheatEnableRV = false;

  // Editor fields.
  engine::Ref<engine::ui::Button> btnCheatAdsInter;
  engine::Ref<engine::ui::Button> btnCheatAdsRV;
  engine::Ref<engine::ui::Button> btnOpenCheat;
  engine::Ref<engine::ui::Button> btnOpenAll;
  std::vector<engine::Ref<engine::GameObject>> listBtnCheat;

  template <class V>
  void VisitFields(V& v) {
    v("btnCheatAdsInter", btnCheatAdsInter);
    v("btnCheatAdsRV", btnCheatAdsRV);
    v("btnOpenCheat", btnOpenCheat);
    v("btnOpenAll", btnOpenAll);
    v("listBtnCheat", listBtnCheat);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
