/*
 * Keeps one settings object and one view for the whole runtime and forwards the static calls to
 * that view. The show and hide calls go through Ensure, which loads or builds whatever is still
 * absent; the queries read the stored reference directly, so polling them neither loads nor logs.
 */
#include "framework/Util/SimpleLoading/SimpleLoading.h"

#include <memory>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Util/ObjectUtil.h"
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"

namespace Velmorant::Util {

namespace {

struct State {
  std::shared_ptr<const SimpleLoadingSettings> settings;
  engine::Ref<SimpleLoadingView> view;
};

State& S() {
  return engine::Runtime::Current().Statics<State>();
}

void Error(const std::string& message) {
  engine::Runtime::Current().GetLog().Error(message);
}

// Settings first (an empty object when the record is missing, retried next time), then the view.
SimpleLoadingView* Ensure() {
  State& s = S();
  // Placeholder settings report no screen settings, so they count as not loaded and the record is
  // tried again; a loaded record is kept.
  if (!s.settings || !s.settings->HasScreenSettings()) {
    auto loaded = engine::Resources::Load<SimpleLoadingSettings>(SimpleLoading::SettingsPath());
    if (loaded) {
      s.settings = std::move(loaded);
    } else {
      // An existing placeholder is reused, but the error is logged at each failed try.
      if (!s.settings)
        s.settings = std::make_shared<const SimpleLoadingSettings>(SimpleLoadingSettings::Empty());
      Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
    }
  }
  // The steps below run only while no view is held.
  if (s.view) return s.view.Get();
  auto original = engine::Resources::Load<engine::Template>(SimpleLoading::VIEW_PATH);
  if (!original) {
    Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    return nullptr;
  }
  SimpleLoadingView* view = ObjectUtil::Instantiate<SimpleLoadingView>(original.get(), nullptr);
  if (view == nullptr) {
    Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    return nullptr;
  }
  engine::Runtime::Current().KeepAcrossLoads(view->GetGameObject());
  // Stored before Init, so a call back into this facade from there would find this view and not
  // build a second one.
  s.view = engine::Ref<SimpleLoadingView>(view);
  view->Init(s.settings);
  return view;
}

// Calling an empty std::function throws, so callers may pass none.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void SimpleLoading::Init() {
  Ensure();
}

void SimpleLoading::ShowFullOfScreen(std::function<void()> doneCallback) {
  if (SimpleLoadingView* view = Ensure()) {
    view->ShowFullOfScreen(std::move(doneCallback));
  } else {
    // Runs inside the caller's own call, before ShowFullOfScreen returns.
    Call(doneCallback);
  }
}

void SimpleLoading::HideFullOfScreen(std::function<void()> doneCallback) {
  if (SimpleLoadingView* view = Ensure()) {
    view->HideFullOfScreen(std::move(doneCallback));
  } else {
    Call(doneCallback);
  }
}

void SimpleLoading::ShowPartsOfScreen() {
  // With no view there is nothing to do here; Ensure has already logged the reason.
  if (SimpleLoadingView* view = Ensure()) view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
  if (SimpleLoadingView* view = Ensure()) view->HidePartsOfScreen();
}

bool SimpleLoading::IsVisibleFullOfScreen() {
  SimpleLoadingView* view = S().view.Get();
  return view != nullptr && view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
  SimpleLoadingView* view = S().view.Get();
  return view != nullptr && view->IsVisiblePartsOfScreen();
}

// Stays null until Ensure has built a view.
SimpleLoadingView* SimpleLoading::View() {
  return S().view.Get();
}

}  // namespace Velmorant::Util
