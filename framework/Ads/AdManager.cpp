/*
 * Routes static ad calls to one adapter and brings the results back through two queues. A show
 * call wraps its callback so that the adapter's answer is stored with its frame number; Update
 * takes it out in a later frame and runs the callback. Requests refused for want of an adapter or
 * an enabled manager skip the queues and are answered inside the call. ShowInterstitialByCondition
 * asks CheckInterstitial before it shows anything. Queues, flags and counters live in the
 * runtime's AdManagerState, while the adapter belongs to the component that InitWith creates.
 */
#include "framework/Ads/AdManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/Ads/Adapter/MediationAdapter.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Util/CollectionExtensions.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::Ads {

namespace {

using LaunchOps::AnalyticsSender;
using LaunchOps::Util::StringExtension;
using Statics::RemoteConfig;

// Held per runtime and apart from the component, so the pacing window, the switches and stored
// results do not vanish when the manager object is destroyed.
struct AdManagerState {
  engine::Ref<AdManager> singleton;
  bool enable = false;
  bool enablePauseAd = false;
  bool isVisibleBanner = false;
  // A rewarded request is with the adapter; cleared when its result is delivered.
  bool rewardedPending = false;
  struct DueRewarded {
    std::function<void(Code)> callback;
    Code code = Code::NONE;
    bool endsPending = false;  // the result of the request the adapter took
    int64_t frame = 0;         // the frame it was stored in
  };
  struct DueInterstitial {
    std::function<void(bool)> callback;
    bool result = false;
    int64_t frame = 0;
  };
  std::deque<DueRewarded> dueRewarded;
  std::deque<DueInterstitial> dueInterstitial;
  std::optional<engine::DateTime> prvTime;
  int32_t adCounter = 0;
};

AdManagerState& State() {
  return engine::Runtime::Current().Statics<AdManagerState>();
}

int64_t CurrentFrame() {
  return engine::Runtime::Current().GetTime().FrameCount();
}

engine::Log& Logger() {
  return engine::Runtime::Current().GetLog();
}

// A result stored now reaches its caller from the per-frame step; a result is stored once.
std::function<void(Code)> StoreRewarded(std::function<void(Code)> callback) {
  // std::function may be copied, so the flag sits behind a shared pointer: copies of the returned
  // function share it, and a second answer from any of them is dropped.
  auto stored = std::make_shared<bool>(false);
  return [callback = std::move(callback), stored](Code code) {
    if (*stored) return;
    *stored = true;
    // The true marks this as the adapter's own answer, which lets Update clear rewardedPending
    // when it delivers it.
    State().dueRewarded.push_back({callback, code, true, CurrentFrame()});
  };
}

std::function<void(bool)> StoreInterstitial(std::function<void(bool)> callback) {
  auto stored = std::make_shared<bool>(false);
  return [callback = std::move(callback), stored](bool result) {
    if (*stored) return;
    *stored = true;
    State().dueInterstitial.push_back({callback, result, CurrentFrame()});
  };
}

}  // namespace

AdManager* AdManager::singleton() {
  return State().singleton.Get();
}

// Null both before Init and after the manager is destroyed, so callers must test the result each
// time and not keep it.
IAdapter* AdManager::LiveAdapter() {
  AdManager* manager = singleton();
  return manager ? manager->_adapter.get() : nullptr;
}

bool AdManager::Enable() {
  return State().enable;
}

bool AdManager::EnablePauseAd() {
  return State().enablePauseAd;
}

void AdManager::SetEnablePauseAd(bool enable) {
  State().enablePauseAd = enable;
}

bool AdManager::IsVisibleBanner() {
  return State().isVisibleBanner;
}

std::optional<engine::DateTime> AdManager::PrevTime() {
  return State().prvTime;
}

int32_t AdManager::CurrentAdCounter() {
  return State().adCounter;
}

void AdManager::Init(const std::function<void()>& done) {
  InitWith(nullptr, done);
}

// Later calls create nothing and drop the adapter they were given, but `done` still runs, so
// callers may use Init without knowing whether the manager exists.
void AdManager::InitWith(std::unique_ptr<IAdapter> adapter, const std::function<void()>& done) {
  Logger().Info("[Velmorant.Admanager.Init] Begin");
  if (singleton()) {
    Logger().Info("[Velmorant.Admanager.Init] Stop. already inited");
  } else {
    Logger().Info("[Velmorant.Admanager._Init] Begin.");
    engine::GameObject& object = engine::GameObject::Create("AdManager");
    AdManager& manager = object.AddComponent<AdManager>();
    manager._adapter = adapter ? std::move(adapter) : std::make_unique<Adapter::MediationAdapter>();
    Logger().Info(std::string("[Velmorant.Admanager._Init] adapter: ") +
                  (dynamic_cast<Adapter::MediationAdapter*>(manager._adapter.get()) ? "MediationAdapter"
                                                                                    : "EditorAdapter"));
    engine::Runtime& runtime = engine::Runtime::Current();
    Core::AppPorts::Bidding().SetAppStoreUrl(
        sdk::BuildStorePageAddress(BuildTools::BuildSetting::STORE_PAGE_FORM(), runtime.App().Identifier()));
    // The switch is on before the adapter's Init runs, so a call that comes back from inside Init
    // already passes the Enable test.
    State().enable = true;
    manager._adapter->Init();
    runtime.KeepAcrossLoads(object);
    Logger().Info("[Velmorant.Admanager._Init] End.");
  }
  if (done) done();
}

void AdManager::Awake() {
  engine::Ref<AdManager>& slot = State().singleton;
  // The first manager keeps the slot; a second one removes its own object and leaves the slot
  // alone.
  if (slot) {
    Destroy(GetGameObject());
    return;
  }
  slot = engine::Ref<AdManager>(this);
}

void AdManager::OnDestroy() {
  AdManagerState& state = State();
  // The comparison matters for a duplicate that Awake rejected: its destruction must not clear the
  // reference to the manager still in use.
  if (state.singleton.Get() == this) state.singleton.Reset();
}

void AdManager::OnApplicationPause(bool paused) {
  // The adapter is assigned only after the component has been added, so the component can exist
  // for a while without one.
  if (_adapter) _adapter->OnApplicationPause(paused);
}

// A result reaches its caller from the step of a later frame than the one it was stored in.
void AdManager::Update() {
  AdManagerState& state = State();
  const int64_t frame = CurrentFrame();
  // Strictly less: a result stored in frame 10 waits for frame 11 even if Update has yet to run in
  // frame 10. Only the front entry is looked at, so three results due together take three frames.
  if (!state.dueRewarded.empty() && state.dueRewarded.front().frame < frame) {
    AdManagerState::DueRewarded due = std::move(state.dueRewarded.front());
    state.dueRewarded.pop_front();
    // Cleared before the callback runs, so that a caller can ask for the next rewarded ad from
    // inside its own callback. A refused request's FAIL leaves the flag alone, since the earlier
    // request is still with the adapter.
    if (due.endsPending) state.rewardedPending = false;
    InvokeCallback_ShowRewardedVideo(due.callback, due.code);
  }
  if (!state.dueInterstitial.empty() && state.dueInterstitial.front().frame < frame) {
    // The entry leaves the queue before its callback runs; whatever that callback stores carries
    // the current frame and so waits for a later one.
    AdManagerState::DueInterstitial due = std::move(state.dueInterstitial.front());
    state.dueInterstitial.pop_front();
    InvokeCallback_Interstitial(due.callback, due.result);
  }
}

void AdManager::InvokeCallback_ShowRewardedVideo(const std::function<void(Code)>& callback, Code code) {
  Logger().Info(engine::Format("[Velmorant.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {0}",
                               ToString(code)));
  if (callback) callback(code);
  Logger().Info(engine::Format(
      "[Velmorant.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {0},  proc 3", ToString(code)));
}

void AdManager::InvokeCallback_Interstitial(const std::function<void(bool)>& callback, bool result) {
  if (callback) callback(result);
}

bool AdManager::IsRewardedAdReady() {
  IAdapter* adapter = LiveAdapter();
  return adapter && Enable() && adapter->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut) {
  Logger().Info("[Velmorant.Admanager.ShowRewardedVideo] BEGIN | placement: " + placement);
  IAdapter* adapter = LiveAdapter();
  // Both tests are needed, as the switch stays on when the manager is destroyed. The callback runs
  // here, before the call returns, so callers must be ready for an immediate FAIL.
  if (!adapter || !Enable()) {
    Logger().Info("[Velmorant.Admanager.ShowRewardedVideo] STOP | placement: " + placement +
                  (adapter ? ", false == enable" : ", error singleton"));
    if (callback) callback(Code::FAIL);
    return;
  }
  AdManagerState& state = State();
  if (state.rewardedPending) {
    // The pending request keeps its caller; this one ends with FAIL on the next delivery.
    Logger().Warning("[Velmorant.Admanager.ShowRewardedVideo] STOP | placement: " + placement +
                     ", a rewarded request is pending");
    state.dueRewarded.push_back({std::move(callback), Code::FAIL, false, CurrentFrame()});
    return;
  }
  // Stays set until Update delivers the adapter's answer, not merely until the adapter gives it;
  // requests in between are refused.
  state.rewardedPending = true;
  adapter->ShowRewardedVideo(StoreRewarded(std::move(callback)), placement, waitUntilLoaded, timeOut);
  Logger().Info("[Velmorant.Admanager.ShowRewardedVideo] END | placement: " + placement);
}

bool AdManager::IsInterstitialReady() {
  IAdapter* adapter = LiveAdapter();
  return adapter && adapter->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
  if (IAdapter* adapter = LiveAdapter()) adapter->LoadInterstitial();
}

// No pending flag is kept for interstitials: each call goes on to the adapter with a once-only
// wrapper of its own.
void AdManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded) {
  IAdapter* adapter = LiveAdapter();
  if (!adapter || !Enable()) {
    if (callback) callback(false);
    return;
  }
  adapter->ShowInterstitial(StoreInterstitial(std::move(callback)), interstitialPlacement, waitUntilLoaded,
                            kInterstitialWaitSeconds);
}

// Three ways out, each running `callback` once: at once when disabled, at once when pacing
// refuses, or through ShowInterstitial with either outcome.
void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_S);
  if (!Enable()) {
    if (callback) callback();
    return;
  }
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_1_CHECK);
  if (placement.empty()) placement = "levelend";
  if (CheckInterstitial(Core::User::Stage())) {
    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_6_TRY);
    // The callback is moved into the lambda, so it is empty from here on and the return below must
    // stay. The placement is copied, because it is also passed as an argument.
    ShowInterstitial(
        [callback = std::move(callback), placement](bool shown) {
          if (shown) {
            SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
          } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement,
                                                                 LaunchOps::EErrorFromType::Unknown, 0, "");
          }
          if (callback) callback();
        },
        placement, true);
    return;
  }
  // Pacing refused this request, but an ad is still loaded if none is ready, so that a later
  // request can find one.
  if (!IsInterstitialReady()) LoadInterstitial();
  if (callback) callback();
}

// Not a plain query: a pass can use up the first-interstitial mark, open a new window or raise the
// counter, so call it once per real request. Each funnel step is sent before its test, so the last
// step sent tells which test refused; a stage that is too low ends at ADFN_ISC_3_LV.
bool AdManager::CheckInterstitial(int32_t stage) {
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_2_ON);
  if (StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
    Logger().Info("[Velmorant.AdManager.CheckInterstitial] Is turned off.");
    return false;
  }
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_3_LV);
  if (stage < StringExtension::RemoteConfigToInt(RemoteConfig::IS_START_LV)) {
    Logger().Info(engine::Format(
        "[Velmorant.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {0}",
        Core::User::Stage()));
    return false;
  }
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_4_INTER);
  const engine::DateTime now = engine::Runtime::Current().Clock().Now();
  // The first interstitial skips the cooldown. The mark is stored in the preferences right here,
  // before the window test and whether or not an ad is then shown.
  if (IsFirstInterstitial()) {
    SetToNotFirstInterstitial();
  } else {
    const int32_t interval = StringExtension::RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    const double elapsed = now.SecondsSince(Core::User::LastAdTime());
    // The configured interval can lengthen the wait but not shorten it below the minimum: 3 still
    // means 5 seconds, 30 means 30. An elapsed time equal to the limit passes.
    if (elapsed < std::max(kMinimumIntervalSeconds, static_cast<double>(interval))) {
      Logger().Info(engine::Format(
          "[Velmorant.AdManager.CheckInterstitial] During cooldown. timeSec: {0},  interval: {1}", elapsed,
          interval));
      return false;
    }
  }
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_5_N_N);
  const std::string show = StringExtension::RemoteConfigToString(RemoteConfig::IS_N_SECSHOW);
  // The setting reads as "window;count". Without a semicolon the whole text is the window and the
  // count is 0, so only the request that opens a window passes.
  const size_t split = show.find(';');
  const int32_t window = Util::CollectionExtensions::IntValue(show.substr(0, split), 0);
  const int32_t count =
      split == std::string::npos ? 0 : Util::CollectionExtensions::IntValue(show.substr(split + 1), 0);
  AdManagerState& state = State();
  // The request that opens a window is not counted. With "60;2" it passes, two more pass within 60
  // seconds, and the next is refused until more than 60 seconds have gone by since the opening.
  if (!state.prvTime || now.SecondsSince(*state.prvTime) > window) {
    state.prvTime = now;
    state.adCounter = 0;
    return true;
  }
  if (state.adCounter++ < count) return true;
  Logger().Info(engine::Format(
      "[Velmorant.AdManager.CheckInterstitial] More than {0} impressions were called per {1} seconds.", count,
      window));
  return false;
}

bool AdManager::IsFirstInterstitial() {
  return !engine::Runtime::Current().Preferences().HasKey(kFirstInterstitialKey);
}

void AdManager::SetToNotFirstInterstitial() {
  engine::Runtime::Current().Preferences().SetInt(kFirstInterstitialKey, 1);
}

void AdManager::CancelInterstitial() {
  if (IAdapter* adapter = LiveAdapter()) adapter->CancelInterstitial();
}

void AdManager::HideInterstitial() {
  if (IAdapter* adapter = LiveAdapter()) adapter->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position) {
  IAdapter* adapter = LiveAdapter();
  if (adapter && Enable()) adapter->LoadBanner(position);
}

void AdManager::ShowBanner() {
  AdManagerState& state = State();
  IAdapter* adapter = LiveAdapter();
  // The visible flag makes repeated calls harmless: the adapter gets one ShowBanner until
  // HideBanner clears the flag.
  if (!adapter || !state.enable || state.isVisibleBanner) return;
  state.isVisibleBanner = true;
  adapter->ShowBanner();
}

void AdManager::HideBanner() {
  AdManagerState& state = State();
  if (!state.isVisibleBanner) return;
  // Cleared even when no adapter is left, so a later manager can show the banner again.
  state.isVisibleBanner = false;
  if (IAdapter* adapter = LiveAdapter()) adapter->HideBanner();
}

bool AdManager::IsMRECReady() {
  IAdapter* adapter = LiveAdapter();
  return adapter && adapter->IsMRECReady();
}

void AdManager::ShowMREC() {
  if (IAdapter* adapter = LiveAdapter()) adapter->ShowMREC();
}

void AdManager::HideMREC() {
  if (IAdapter* adapter = LiveAdapter()) adapter->HideMREC();
}

}  // namespace Velmorant::Ads
