#include "game/UI/ManagerPanelCheat.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "game/Systems/Bootstrap.h"

namespace Kestrolane {

namespace {

using Velmorant::LaunchOps::Ads::AdsHelper;

bool IsDev() {
  return Velmorant::BuildTools::BuildSetting::IS_DEV();
}

void Toggle(bool& value, std::string_view key) {
  value = !value;
  engine::Runtime::Current().Preferences().SetInt(key, value ? 1 : 0);
}

}  // namespace

void ManagerPanelCheat::Awake() {
  if (!IsDev()) GetGameObject().SetActive(false);
}

void ManagerPanelCheat::OnEnable() {
  if (!IsDev()) return;
  if (engine::ui::Button* inter = btnCheatAdsInter.Get())
    inter->OnClick.AddListener(engine::Action<>(this, &ManagerPanelCheat::OnCheatAdsInter));
  if (engine::ui::Button* rv = btnCheatAdsRV.Get())
    rv->OnClick.AddListener(engine::Action<>(this, &ManagerPanelCheat::OnCheatAdsRV));
  if (engine::ui::Button* all = btnOpenAll.Get())
    all->OnClick.AddListener(engine::Action<>(this, &ManagerPanelCheat::OnOpenAll));
  UpdateCheatButton(kKeyInter, btnCheatAdsInter.Get(), cheatEnableInter, TypeCheat::cheatInter);
  UpdateCheatButton(kKeyRV, btnCheatAdsRV.Get(), cheatEnableRV, TypeCheat::cheatRV);
  if (engine::ui::Button* open = btnOpenCheat.Get())
    open->OnClick.AddListener(engine::Action<>(this, &ManagerPanelCheat::SetActiveListBtn));
}

void ManagerPanelCheat::OnDisable() {
  if (engine::ui::Button* inter = btnCheatAdsInter.Get())
    inter->OnClick.RemoveListener(engine::Action<>(this, &ManagerPanelCheat::OnCheatAdsInter));
  if (engine::ui::Button* rv = btnCheatAdsRV.Get())
    rv->OnClick.RemoveListener(engine::Action<>(this, &ManagerPanelCheat::OnCheatAdsRV));
  if (engine::ui::Button* all = btnOpenAll.Get())
    all->OnClick.RemoveListener(engine::Action<>(this, &ManagerPanelCheat::OnOpenAll));
  if (engine::ui::Button* open = btnOpenCheat.Get())
    open->OnClick.RemoveListener(engine::Action<>(this, &ManagerPanelCheat::SetActiveListBtn));
}

void ManagerPanelCheat::OnCheatAdsInter() {
  if (!IsDev()) return;
  Toggle(cheatEnableInter, kKeyInter);
  UpdateCheatButton(kKeyInter, btnCheatAdsInter.Get(), cheatEnableInter, TypeCheat::cheatInter);
}

void ManagerPanelCheat::OnCheatAdsRV() {
  if (!IsDev()) return;
  Toggle(cheatEnableRV, kKeyRV);
  UpdateCheatButton(kKeyRV, btnCheatAdsRV.Get(), cheatEnableRV, TypeCheat::cheatRV);
}

void ManagerPanelCheat::UpdateCheatButton(std::string_view key, engine::ui::Button* button, bool& value,
                                          TypeCheat typeCheat) {
  if (!IsDev()) return;
  value = engine::Runtime::Current().Preferences().GetInt(key, 0) == 1;
  const bool isRV = typeCheat == TypeCheat::cheatRV;
  if (button != nullptr) {
    if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true))
      text->SetText(std::string("Skip Ads ") + (isRV ? "RV" : "Inter") + ": " + (value ? "ON" : "OFF"));
  }
  if (isRV) {
    AdsHelper::RewardedVideo::SetIsOnSkippedCheat(value);
  } else {
    AdsHelper::Interstitial::SetIsOnSkippedCheat(value);
  }
}

void ManagerPanelCheat::OnOpenAll() {
  if (!IsDev()) return;
  if (Systems::Bootstrap* bootstrap = Systems::Bootstrap::Instance()) bootstrap->CheatOpenZone();
}

void ManagerPanelCheat::SetActiveListBtn() {
  if (!IsDev()) return;
  cheatActivated = !cheatActivated;
  for (const engine::Ref<engine::GameObject>& control : listBtnCheat) {
    if (engine::GameObject* live = control.Get()) live->SetActive(cheatActivated);
  }
}

}  // namespace Kestrolane
