/*
 * Runs the loading scene as a chain of coroutines: Start launches Co_Start, which shows the right
 * logo, awaits CO_Loading, raises the load-complete event, sets the done flag and hands over to
 * AfterProc. CO_Loading drives the visible part with one countdown, barTimer, which UpdateBar
 * turns into a gauge width. The done flag and the event live in the runtime's statics, not in the
 * component, so static callers can reach them without a loader instance. Editor references are
 * tested before use, so a scene may leave some unset.
 */
#include "framework/Core/Loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/services/text/Format.h"
#include "engine/services/text/NumberParse.h"
#include "engine/ui/EventSystem.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/AdTestUI.h"
#include "framework/Ads/AppOpenAdManager.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::Core {

namespace {

// The event is present from the start, so listeners can subscribe before a loader runs; an empty
// optional means that it was raised or dropped.
struct LoaderState {
  bool isDone = false;
  std::optional<engine::Event<>> onLoadComplete{std::in_place};
};

LoaderState& State() {
  return engine::Runtime::Current().Statics<LoaderState>();
}

engine::Log& Logger() {
  return engine::Runtime::Current().GetLog();
}

float FrameTime() {
  return engine::Runtime::Current().GetTime().DeltaTime();
}

}  // namespace

bool Loader::IsDone() {
  return State().isDone;
}

// The pointer leads into the shared state. Fetch it anew for each use: Co_Start moves the event
// out and empties the slot, and SetOnLoadComplete replaces the content.
engine::Event<>* Loader::OnLoadComplete() {
  std::optional<engine::Event<>>& event = State().onLoadComplete;
  return event ? &*event : nullptr;
}

void Loader::SetOnLoadComplete(std::optional<engine::Event<>> onLoadComplete) {
  State().onLoadComplete = std::move(onLoadComplete);
}

void Loader::OnEnable() {
  Logger().Info("[Velmorant.Loader.OnEnable]");
}

void Loader::OnDisable() {
  Logger().Info("[Velmorant.Loader.OnDisable]");
}

void Loader::Update() {
  if (!BuildTools::BuildSetting::IS_DEV()) return;
  if (engine::input::Input::Current().GetTouchscreen().TouchCount() > 2) Ads::AdTestUI::Create();
}

void Loader::Start() {
  StartRoutine("Start", Co_Start());
}

engine::Routine Loader::Co_Start() {
  Logger().Info("[Velmorant.Loader.Start] Begin");
  // CO_Loading loads the next scene while this coroutine is still running, so the object must
  // outlive its own scene; AfterProc destroys it explicitly.
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());

  engine::Ref<engine::ui::CanvasGroup> group;
  std::vector<engine::Ref<engine::Animator>> animators;
  const std::string& partnerLogo = BuildTools::BuildSetting::PartnerLogo();
  if (partnerLogo.empty()) {
    if (_logoVelmorantOnly._canvasGroup) _logoVelmorantOnly._canvasGroup->SetAlpha(1);
    if (_logoWithParnter._canvasGroup) _logoWithParnter._canvasGroup->SetAlpha(0);
    group = _logoVelmorantOnly._canvasGroup;
    animators.push_back(_logoVelmorantOnly._velmorant._animator);
  } else {
    if (_logoVelmorantOnly._canvasGroup) _logoVelmorantOnly._canvasGroup->SetAlpha(0);
    if (_logoWithParnter._canvasGroup) _logoWithParnter._canvasGroup->SetAlpha(1);
    std::vector<engine::Ref<engine::ui::Image>> pictures = _logoWithParnter._partner._subLogos;
    pictures.insert(pictures.begin(), _logoWithParnter._partner._mainLogo);
    for (const engine::Ref<engine::ui::Image>& picture : pictures) {
      if (!picture) continue;
      // The build names the partner picture; its size is the one the logo was authored with.
      engine::Vector2 size = picture->GetSprite().size;
      // A sprite with a zero side, such as 0 x 40, has no usable size, so the rectangle's size
      // stands in.
      if (size.x <= 0 || size.y <= 0)
        size = picture->GetRectTransform() ? picture->GetRectTransform()->SizeDelta() : size;
      picture->SetSprite(engine::ui::Sprite(partnerLogo, size));
      picture->SetNativeSize();
    }
    group = _logoWithParnter._canvasGroup;
    animators.push_back(_logoWithParnter._velmorant._animator);
    animators.push_back(_logoWithParnter._partner._animator);
  }

  Logger().Info("[Velmorant.Loader.Start] Proc Co_Loading");
  co_await StartRoutine(CO_Loading(group, std::move(animators)));

  Logger().Info("[Velmorant.Loader.Start] Invoke onload complete");
  LoaderState& state = State();
  if (state.onLoadComplete) {
    // The slot is emptied before the handlers run: one that asks for the event gets null, and a
    // new event set by one is not wiped out here. Handlers still see IsDone() as false.
    engine::Event<> event = std::move(*state.onLoadComplete);
    state.onLoadComplete.reset();
    event.Raise();
  }
  Logger().Info("[Velmorant.Loader.Start] isDone TRUE");
  state.isDone = true;

  AfterProc();
  Logger().Info("[Velmorant.Loader.Start] End");
}

void Loader::AfterProc() {
  ShowAppOpenAdIfAvailable();
  Destroy(GetGameObject());
}

engine::Routine Loader::CO_Loading(engine::Ref<engine::ui::CanvasGroup> group,
                                   std::vector<engine::Ref<engine::Animator>> animators) {
  engine::Runtime& runtime = engine::Runtime::Current();
  Logger().Info("[Velmorant.Loader.CO_Loading] Begin");
  float barTimer = kBarSeconds;
  // The gauge's authored size is the full bar, so it is read before UpdateBar first changes it. A
  // 415 x 20 gauge grows from 15 x 20 to 415 x 20.
  const engine::Vector2 gauge = _loadingGauge ? _loadingGauge->SizeDelta() : engine::Vector2{};
  _barStartSize = {kBarStartWidth, gauge.y};
  _barEndSize = gauge;
  co_await engine::WaitForNextFrame();

  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. UI Directing");
  for (const engine::Ref<engine::Animator>& animator : animators) {
    if (animator) animator->Play(kLogoState);
  }
  co_await engine::WaitForSeconds(kLogoSeconds);

  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. UI Alpha Directing");
  // p grows by frame time, so the fade lasts about one second. At time scale 0 it stands still,
  // while the log runs on unscaled time and keeps reporting every five seconds.
  float p = 0;
  float nextTimeScaleLog = runtime.GetTime().UnscaledTime();
  while (p <= 1) {
    if (runtime.GetTime().UnscaledTime() >= nextTimeScaleLog) {
      Logger().Info(engine::Format("[Velmorant.Loader.Co_Loading.DirectingWhile] timescale: {0}",
                                   runtime.GetTime().TimeScale()));
      nextTimeScaleLog += kTimeScaleLogSeconds;
    }
    p += FrameTime();
    if (group) group->SetAlpha(1 - p);
    co_await engine::WaitForNextFrame();
  }

  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. Bar Show");
  if (_bar) _bar->SetActive(true);
  ShowLoadingMessage();
  // The last fade step overshoots: p going from 0.99 to 1.01 passes an alpha of -0.01, so the end
  // value is set outright.
  if (group) group->SetAlpha(0);

  // This wait has no time limit. If the app needs 6 seconds here, barTimer ends near -1, the gauge
  // stays full and both ad waits below are skipped.
  while (!App::IsInitialized()) {
    barTimer -= FrameTime();
    UpdateBar(barTimer);
    co_await engine::WaitForNextFrame();
  }

  engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::Current();
  if (eventSystem) eventSystem->SetEnabled(false);
  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. Load Next Scene");
  runtime.Scenes().LoadScene(NextSceneIdx);
  if (eventSystem) Destroy(eventSystem->GetGameObject());
  // One allowance covers both ad waits: if the first takes 2 seconds, the second starts with 5
  // left. barTimer runs down alongside, and either timer reaching zero ends the waiting.
  float adTimer = kAdWaitSeconds;
  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. APP_OPEN_ADS");
  while (!Ads::AppOpenAdManager::Instance().IsAdAvailable() && barTimer > 0 && adTimer > 0) {
    barTimer -= FrameTime();
    adTimer -= FrameTime();
    UpdateBar(barTimer);
    co_await engine::WaitForNextFrame();
  }

  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. AD_MONETIZATION");
  while (!Ads::AdManager::IsInterstitialReady() && barTimer > 0 && adTimer > 0) {
    barTimer -= FrameTime();
    adTimer -= FrameTime();
    UpdateBar(barTimer);
    co_await engine::WaitForNextFrame();
  }

  Logger().Info("[Velmorant.Loader.CO_Loading] Proc. finish timer");
  // What is left of the bar plays at five times the speed: 2 seconds on the timer pass in 0.4.
  while (barTimer > 0) {
    barTimer -= kFinishSpeed * FrameTime();
    UpdateBar(barTimer);
    co_await engine::WaitForNextFrame();
  }
  if (_loadingGauge) _loadingGauge->SetSizeDelta(_barEndSize);
  co_await engine::WaitForNextFrame();
  Logger().Info("[Velmorant.Loader.CO_Loading] End.");
}

// Maps the time left to a width: with barTimer at 2 of 5 seconds t is 0.6, so a gauge running from
// 15 to 415 stands at 255. The clamp holds the bar full once barTimer is negative.
void Loader::UpdateBar(float barTimer) {
  if (!_loadingGauge) return;
  const float t = std::clamp(1 - barTimer / kBarSeconds, 0.0f, 1.0f);
  _loadingGauge->SetSizeDelta(_barStartSize + (_barEndSize - _barStartSize) * t);
}

const std::vector<engine::ui::Sprite>& Loader::LoadingMessageSprites(engine::SystemLanguage language) const {
  switch (language) {
    case engine::SystemLanguage::Japanese:
      return _loadingMessageSprites_jp;
    case engine::SystemLanguage::Korean:
      return _loadingMessageSprites_kr;
    default:
      return _loadingMessageSprites;
  }
}

// Hides the picture first, so an empty list or an unset sprite leaves it hidden.
void Loader::ShowLoadingMessage() {
  if (!_loadingMessage) return;
  _loadingMessage->GetGameObject().SetActive(false);
  const std::vector<engine::ui::Sprite>& sprites = LoadingMessageSprites(App::Language());
  if (sprites.empty()) return;
  const engine::ui::Sprite& sprite = sprites[static_cast<size_t>(
      engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(sprites.size())))];
  if (!sprite.IsSet()) return;
  _loadingMessage->SetSprite(sprite);
  _loadingMessage->GetGameObject().SetActive(true);
}

void Loader::ShowAppOpenAdIfAvailable() {
  if (User::Stage() <= 1 && !User::IsOnOpenAppAds()) {
    Logger().Info("[Velmorant.Loader.ShowAppOpenAdIfAvailable] return. Invalid stage or Off open app ads");
    return;
  }
  const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(kAppOpenEnableKey);
  // A missing row counts as enabled; just the exact text "0" turns the ad off.
  if (row && row->value == "0") {
    Logger().Info("[Velmorant.Loader.ShowAppOpenAdIfAvailable] return. Disabled A/B value");
    return;
  }
  Logger().Info("[Velmorant.Loader.ShowAppOpenAdIfAvailable] Try show.");
  Ads::AppOpenAdManager::Instance().ShowAdIfAvailable();
}

// Outside development builds, reports the version when its last part is not zero: 1.4.0 sends
// nothing, 1.4.7 sends the event. A version without a dot is read whole, and a last part that is
// not a number is reported too.
void Loader::OnDestroy() {
  Logger().Info("[Velmorant.Loader.OnDestroy] Begin");
  if (!BuildTools::BuildSetting::IS_DEV()) {
    const std::string version = engine::Runtime::Current().App().Version();
    const size_t dot = version.rfind('.');
    const std::string last = dot == std::string::npos ? version : version.substr(dot + 1);
    const std::optional<int32_t> number = engine::ParseInt32(last);
    if (!number || *number != 0) {
      LaunchOps::AnalyticsSender::CustomEvent().Send(kVersionReportEvent, {{"version", version}});
    }
  }
  Logger().Info("[Velmorant.Loader.OnDestroy] End");
}

}  // namespace Velmorant::Core
