/*
 * Builds the analytics delegators on first use, hands them out, and keeps the user properties that
 * are attached to outgoing events. The getters, Init() and the property methods all work on one
 * SenderState per runtime. A getter runs Init(), which loads the settings, builds the delegators
 * and does the start-up reporting; the flag raised at its end makes later calls return at once.
 * Adding or removing a property needs no Init().
 */
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/NumberText.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AttributionEventSettings.h"
#include "framework/LaunchOps/Analytics/CustomEventParam.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

namespace {

constexpr const char* kVersionCohortKey = "C_V";

// A user-property set: name to parameter, in insertion order.
template <class Param>
struct PropertySet {
  std::vector<Param> entries;

  void Set(const std::string& name, const auto& value) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Param& p) { return p.Name == name; });
    // A known name is overwritten in place: setting a, b, then a again leaves the order a, b.
    if (found != entries.end()) {
      *found = Param(name, value);
    } else {
      entries.push_back(Param(name, value));
    }
  }
  void Remove(const std::string& name) {
    std::erase_if(entries, [&](const Param& p) { return p.Name == name; });
  }
};

struct SenderState {
  std::unique_ptr<StageEventDelegator> stage;
  std::unique_ptr<InterstitialEventDelegator> interstitial;
  std::unique_ptr<RewardedEventDelegator> rewarded;
  std::unique_ptr<BannerEventDelegator> banner;
  std::unique_ptr<NativeAdEventDelegator> nativeAd;
  std::unique_ptr<ResourceEventDelegator> resource;
  std::unique_ptr<FunnelEventDelegator> funnel;
  std::unique_ptr<CustomEventDelegator> custom;
  std::unique_ptr<PaymentEventDelegator> payment;
  std::unique_ptr<DesignEventDelegator> design;
  std::unique_ptr<MobileNotificationEventDelegate> mobileNotification;
  // Independent of isInited: an Init() repeated after SetIsInited(false) keeps these settings but
  // replaces the delegators.
  std::shared_ptr<const AnalyticsV2Settings> settings;
  bool isInited = false;
  PropertySet<CustomEventStringParam> strings;
  PropertySet<CustomEventLongParam> longs;
  PropertySet<CustomEventDoubleParam> doubles;
};

SenderState& State() {
  return engine::Runtime::Current().Statics<SenderState>();
}

engine::Runtime& Rt() {
  return engine::Runtime::Current();
}

void LoadSettings() {
  SenderState& state = State();
  if (state.settings) {
    Rt().GetLog().Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
    return;
  }
  state.settings = engine::Resources::Load<AnalyticsV2Settings>(AnalyticsV2Settings::kResourcePath);
  if (!state.settings) {
    Rt().GetLog().Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    // Storing the defaults keeps Settings() from being null after Init() and stops a repeated
    // Init() from trying the load again.
    state.settings = std::make_shared<const AnalyticsV2Settings>();
  } else {
    Rt().GetLog().Info(
        "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
  }
}

template <class Delegator>
void InitDelegator(std::unique_ptr<Delegator>& slot) {
  // On a repeated Init() the old delegator is released and then destroyed, so references handed
  // out earlier by the getters end here.
  if (slot) slot->Release();
  slot = std::make_unique<Delegator>();
  slot->Init();
}

// The slot is named by a member pointer, so one template serves every getter and the slot is read
// only after Init() has filled it.
template <class Delegator>
Delegator& Get(std::unique_ptr<Delegator> SenderState::*slot) {
  AnalyticsSender::Init();
  return *(State().*slot);
}

}  // namespace

// Unlike the getters this does not start Init(), so a delegator can call it while Init() is still
// running. A reference obtained before the settings are loaded keeps showing the defaults.
const AnalyticsV2Settings& ActiveAnalyticsSettings() {
  static const AnalyticsV2Settings defaults;
  const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
  return settings ? *settings : defaults;
}

void SetTextParameter(sdk::TextParameters& parameters, const std::string& name, std::string value) {
  const auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [&](const auto& entry) { return entry.first == name; });
  if (found != parameters.end()) {
    found->second = std::move(value);
  } else {
    parameters.emplace_back(name, std::move(value));
  }
}

const std::string& AnalyticsSender::ADS_SDK_NAME() {
  return BuildTools::BuildSetting::ADS_SDK_NAME();
}

StageEventDelegator& AnalyticsSender::StageEvent() {
  return Get(&SenderState::stage);
}
InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
  return Get(&SenderState::interstitial);
}
RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
  return Get(&SenderState::rewarded);
}
BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
  return Get(&SenderState::banner);
}
NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
  return Get(&SenderState::nativeAd);
}
ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
  return Get(&SenderState::resource);
}
FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
  return Get(&SenderState::funnel);
}
CustomEventDelegator& AnalyticsSender::CustomEvent() {
  return Get(&SenderState::custom);
}
PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
  return Get(&SenderState::payment);
}
DesignEventDelegator& AnalyticsSender::DesignEvent() {
  return Get(&SenderState::design);
}
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
  return Get(&SenderState::mobileNotification);
}

void AnalyticsSender::Init() {
  SenderState& state = State();
  if (state.isInited) return;
  // The settings come first so that a delegator's Init() already finds them through
  // ActiveAnalyticsSettings().
  LoadSettings();

  InitDelegator(state.stage);
  InitDelegator(state.interstitial);
  InitDelegator(state.rewarded);
  InitDelegator(state.banner);
  InitDelegator(state.nativeAd);
  InitDelegator(state.resource);
  InitDelegator(state.funnel);
  InitDelegator(state.custom);
  InitDelegator(state.payment);
  InitDelegator(state.design);
  InitDelegator(state.mobileNotification);

  sdk::IProgressionAnalytics& progression = Core::AppPorts::Progression();
  progression.SetBuildFromAppSettings();
  progression.Initialize();
  progression.SubscribeMediationImpressions();

  SendFirstOpenEvent();

  // A user whose first analytics start was under an earlier version stays "OLD".
  engine::KeyValueStore& preferences = Rt().Preferences();
  const std::string& version = Rt().App().Version();
  // The current version is also the fallback, so a first start with nothing stored compares equal
  // and counts as "NEW". Starting under 1.0 stores "1.0"; after an update to 1.1 the stored text
  // differs, and because the "OLD" branch leaves the key alone, 1.2 gives "OLD" as well.
  if (preferences.GetString(kVersionCohortKey, version) == version) {
    progression.SetCustomDimension01("NEW");
    preferences.SetString(kVersionCohortKey, version);
  } else {
    progression.SetCustomDimension01("OLD");
  }

  // Raised last, so code running inside Init() must not use the getters: with the flag still down
  // they would start Init() again.
  state.isInited = true;
}

bool AnalyticsSender::IsInited() {
  return State().isInited;
}
// Moves the flag and nothing else. Clearing it makes the next getter run Init() again; setting it
// builds no delegator, so Init() must have run before.
void AnalyticsSender::SetIsInited(bool inited) {
  State().isInited = inited;
}
const AnalyticsV2Settings* AnalyticsSender::Settings() {
  return State().settings.get();
}

void AnalyticsSender::SendFirstOpenEvent() {
  std::string token;
  if (!AttributionEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App, token)) return;
  // The token itself is the preferences key, so a changed token in the settings counts as unsent.
  // The mark is stored before tracking, and a failed TrackEvent() is not repeated on the next
  // start.
  if (token.empty() || Rt().Preferences().GetInt(token) == 1) return;
  Rt().Preferences().SetInt(token, 1);
  DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
  Core::AppPorts::Attribution().TrackEvent(token);
}

void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement) {
  if (pauseStatus) {
    Core::AppPorts::Progression().PauseTimer(placement);
  } else {
    Core::AppPorts::Progression().ResumeTimer(placement);
  }
}

// The event name is the preferences key without any prefix. It shares one key space with the
// first-open tokens, the cohort key and the stage start markers, and must not coincide with one of
// them.
bool AnalyticsSender::IsSendedEvent(const std::string& eventName) {
  return Rt().Preferences().GetInt(eventName, 0) == 1;
}
void AnalyticsSender::SetSendedEvent(const std::string& eventName) {
  Rt().Preferences().SetInt(eventName, 1);
}

// The overload picks the set, and a name is unique only within its set. A plain int converts
// equally well to int64_t and double, so the call is ambiguous without a cast.
void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
  State().strings.Set(key, value);
}
void AnalyticsSender::AddUserProperty(const std::string& key, int64_t value) {
  State().longs.Set(key, value);
}
void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
  State().doubles.Set(key, value);
}
// The value is not compared; its type alone selects the set, so a property added as int64_t has to
// be removed with an int64_t.
void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&) {
  State().strings.Remove(key);
}
void AnalyticsSender::RemoveUserProperty(const std::string& key, int64_t) {
  State().longs.Remove(key);
}
void AnalyticsSender::RemoveUserProperty(const std::string& key, double) {
  State().doubles.Remove(key);
}

void AnalyticsSender::TryAppendUserPropertiesToParamList(std::vector<sdk::AnalyticsParameter>& list) {
  const SenderState& state = State();
  // Nothing is checked for duplicates: a name held in two sets, or already used by the event, is
  // appended again.
  for (const auto& p : state.strings.entries) list.push_back({p.Name, p.Value});
  for (const auto& p : state.longs.entries) list.push_back({p.Name, p.Value});
  for (const auto& p : state.doubles.entries) list.push_back({p.Name, p.Value});
}

void AnalyticsSender::TryAppendUserPropertiesTo(sdk::TextParameters& dest) {
  const SenderState& state = State();
  // If "level" is held as 2.5, 3 and "hard", the entry is created as "2.5", overwritten with "3"
  // and ends as "hard" in its first place. A parameter of that name already in `dest` is
  // overwritten too.
  for (const auto& p : state.doubles.entries) SetTextParameter(dest, p.Name, engine::ShortestText(p.Value));
  for (const auto& p : state.longs.entries) SetTextParameter(dest, p.Name, std::to_string(p.Value));
  for (const auto& p : state.strings.entries) SetTextParameter(dest, p.Name, p.Value);
}

}  // namespace Velmorant::LaunchOps
