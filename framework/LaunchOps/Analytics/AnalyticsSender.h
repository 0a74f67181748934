#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/AnalyticsV2Settings.h"
#include "framework/LaunchOps/Analytics/BannerEventDelegator.h"
#include "framework/LaunchOps/Analytics/CustomEventDelegator.h"
#include "framework/LaunchOps/Analytics/DesignEventDelegator.h"
#include "framework/LaunchOps/Analytics/FunnelEventDelegator.h"
#include "framework/LaunchOps/Analytics/InterstitialEventDelegator.h"
#include "framework/LaunchOps/Analytics/MobileNotificationEventDelegate.h"
#include "framework/LaunchOps/Analytics/NativeAdEventDelegator.h"
#include "framework/LaunchOps/Analytics/PaymentEventDelegator.h"
#include "framework/LaunchOps/Analytics/ResourceEventDelegator.h"
#include "framework/LaunchOps/Analytics/RewardedEventDelegator.h"
#include "framework/LaunchOps/Analytics/StageEventDelegator.h"
#include "sdk/appanalytics/AppAnalyticsRecords.h"
#include "sdk/liveops/LiveOpsRecords.h"

namespace Velmorant::LaunchOps {

// The framework's single entry point for analytics: one delegator per event kind, each forwarding
// to the handlers of the analytics SDKs in a fixed order. Per runtime; every getter initialises the
// sender first.
class AnalyticsSender {
 public:
  static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";

  AnalyticsSender() = delete;

  // The ad-mediation SDK's name in lower case, a setting of the build.
  static const std::string& ADS_SDK_NAME();

  static StageEventDelegator& StageEvent();
  static InterstitialEventDelegator& AdsInterstitialEvent();
  static RewardedEventDelegator& AdsRewardedVideoEvent();
  static BannerEventDelegator& AdsBannerEvent();
  static NativeAdEventDelegator& NativeAdEvent();
  static ResourceEventDelegator& ResourceEvent();
  static FunnelEventDelegator& FunnelEvent();
  static CustomEventDelegator& CustomEvent();
  static PaymentEventDelegator& PaymentEvent();
  static DesignEventDelegator& DesignEvent();
  static MobileNotificationEventDelegate& MobileNotificationEvent();

  // Loads the settings (their defaults when the asset is missing), builds every delegator, starts
  // the game-analytics SDK, sends the first-open event and sets the version cohort. Does nothing
  // once initialised.
  static void Init();
  static bool IsInited();
  static void SetIsInited(bool inited);
  // The loaded settings; null before Init().
  static const AnalyticsV2Settings* Settings();

  // The attribution first-open event, once per install and token.
  static void SendFirstOpenEvent();
  // Pauses (true) or resumes (false) the game-analytics timer `placement`.
  static void OnApplicationPause(bool pauseStatus, const std::string& placement);

  static bool IsSendedEvent(const std::string& eventName);
  static void SetSendedEvent(const std::string& eventName);

  static void AddUserProperty(const std::string& key, const std::string& value);
  static void AddUserProperty(const std::string& key, int64_t value);
  static void AddUserProperty(const std::string& key, double value);
  static void RemoveUserProperty(const std::string& key, const std::string& value);
  static void RemoveUserProperty(const std::string& key, int64_t value);
  static void RemoveUserProperty(const std::string& key, double value);

  // Appends every user property as one app-analytics parameter: the string set, the long set, then
  // the double set.
  static void TryAppendUserPropertiesToParamList(std::vector<sdk::AnalyticsParameter>& list);
  // Writes every user property as name to text into `dest`: the double set, the long set, then the
  // string set, a later name replacing an earlier one.
  static void TryAppendUserPropertiesTo(sdk::TextParameters& dest);
};

// The loaded analytics settings, or the defaults of a new settings asset before they are loaded.
const AnalyticsV2Settings& ActiveAnalyticsSettings();

// Stores `value` under `name` in a text dictionary kept in insertion order: an existing name keeps
// its place and takes the new value.
void SetTextParameter(sdk::TextParameters& parameters, const std::string& name, std::string value);

}  // namespace Velmorant::LaunchOps
