/*
 * Show and SetFont both go through Ensure, which sets up the shared State on demand, and then act
 * on the view only if there is one. View reads the same State without setting anything up, so it
 * gives null before the first of those calls.
 */
#include "framework/Util/STM/SimpleToastMessage.h"

#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Util/ObjectUtil.h"
#include "framework/Util/STM/SimpleToastMessageSettings.h"
#include "framework/Util/STM/SimpleToastMessageView.h"

namespace Velmorant::Util::STM {

namespace {

// A non-null settings pointer doubles as the mark that setup has run, so a view that is lost later
// is not made again.
struct State {
  std::shared_ptr<const SimpleToastMessageSettings> settings;
  engine::Ref<SimpleToastMessageView> view;
};

State& S() {
  return engine::Runtime::Current().Statics<State>();
}

void Error(const std::string& message) {
  engine::Runtime::Current().GetLog().Error(message);
}

void Ensure() {
  State& s = S();
  if (s.settings) return;  // also after a failed view: not retried
  auto settings = engine::Resources::Load<SimpleToastMessageSettings>(SimpleToastMessage::SETTINGS_PATH);
  if (!settings) {
    Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    return;
  }
  // Stored before the view is made, so a failed view ends the attempts, while a failed settings
  // load leaves this null and the next call tries again.
  s.settings = settings;
  auto view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(SimpleToastMessage::VIEW_PATH, nullptr);
  if (view == nullptr) {
    Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    return;
  }
  engine::Runtime::Current().KeepAcrossLoads(view->GetGameObject());
  s.view = engine::Ref<SimpleToastMessageView>(view);
  view->Init(settings->PositionOffset(), settings->BgSprite(), settings->BgColor(), settings->FontAsset(),
             settings->FontMaterial());
  view->SetSortingOrder(settings->SortingOrder());
}

}  // namespace

void SimpleToastMessage::Show(const std::string& message, std::function<void()> doneCallback) {
  // An empty message returns before Ensure, so it triggers no loading.
  if (message.empty()) return;
  Ensure();
  if (SimpleToastMessageView* view = S().view.Get()) view->Show(message, std::move(doneCallback));
}

void SimpleToastMessage::SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
                                 std::shared_ptr<const engine::Material> fontMaterial) {
  Ensure();
  if (SimpleToastMessageView* view = S().view.Get())
    view->SetFont(std::move(fontAsset), std::move(fontMaterial));
}

SimpleToastMessageView* SimpleToastMessage::View() {
  return S().view.Get();
}

}  // namespace Velmorant::Util::STM
