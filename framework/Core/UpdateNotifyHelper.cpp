/*
 * Loads the popup view on demand and passes its closing result back to the caller that opened it.
 * ShowPopup gets a view through TryLoadView, records the callback and hands OnViewClosed to the
 * view, which reports the result through it. The view reference, the visible flag and the pending
 * callback live in one State per runtime, so the static methods work on the same popup.
 */
#include "framework/Core/UpdateNotifyHelper.h"

#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Core/IUpdateNotifyPopupView.h"
#include "framework/Core/UpdateNotifySettings.h"

namespace Velmorant::Core {

namespace {

struct State {
  engine::Ref<engine::Component> view;  // the component implementing IUpdateNotifyPopupView
  bool visible = false;
  engine::Action<UpdateNotifyHelper::EResult> onHideCallback;
};

State& S() {
  return engine::Runtime::Current().Statics<State>();
}

void Error(std::string message) {
  engine::Runtime::Current().GetLog().Error(std::move(message));
}

// Null while no view is held, since dynamic_cast of a null pointer gives null; TryLoadView then
// makes a new one.
IUpdateNotifyPopupView* View() {
  return dynamic_cast<IUpdateNotifyPopupView*>(S().view.Get());
}

void OnViewClosed(UpdateNotifyHelper::EResult result) {
  State& s = S();
  // Forgotten before the call, so the callback may show the popup again.
  engine::Action<UpdateNotifyHelper::EResult> callback = std::exchange(s.onHideCallback, nullptr);
  // Cleared before the callback as well: with the flag still true, a ShowPopup call made inside it
  // would get NotNow at once.
  s.visible = false;
  if (callback) callback(result);
}

}  // namespace

bool UpdateNotifyHelper::TryLoadView() {
  if (View() != nullptr) return true;
  const auto settings = engine::Resources::Load<UpdateNotifySettings>(UpdateNotifySettings::SettingsPath);
  if (!settings) {
    Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    return false;
  }
  const std::string& path = settings->ViewPrefabPath();
  if (path.empty()) {
    Error("[UpdateNotifyHelper.TryLoadView] 셋팅에 뷰 프리팹 경로가 없습니다.");
    return false;
  }
  const auto original = engine::Resources::Load<engine::Template>(path);
  if (!original) {
    Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
    return false;
  }
  engine::GameObject& copy = engine::Instantiate(*original);
  for (engine::Component* component : copy.GetComponents<engine::Component>()) {
    // The first component that implements the interface becomes the view; the others on the copy
    // are passed over.
    if (dynamic_cast<IUpdateNotifyPopupView*>(component) == nullptr) continue;
    S().view = engine::Ref<engine::Component>(component);
    engine::Runtime::Current().KeepAcrossLoads(copy);
    return true;
  }
  // A copy that cannot serve as the popup is not left on screen.
  engine::Object::Destroy(copy);
  Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
  return false;
}

void UpdateNotifyHelper::ShowPopup(engine::Action<EResult> onHideCallback) {
  State& s = S();
  if (s.visible || !TryLoadView()) {
    if (onHideCallback) onHideCallback(EResult::NotNow);
    return;
  }
  // The flag and the callback are set before Show, so a view that closes during that call already
  // finds them in place.
  s.visible = true;
  s.onHideCallback = std::move(onHideCallback);
  View()->Show(OnViewClosed);
}

void UpdateNotifyHelper::HidePopup() {
  State& s = S();
  if (!s.visible) return;
  if (IUpdateNotifyPopupView* view = View()) view->Hide();
  s.visible = false;
}

bool UpdateNotifyHelper::IsVisiblePopup() {
  return S().visible;
}

}  // namespace Velmorant::Core
