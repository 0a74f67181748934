#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_AppAnalytics.h"

namespace Velmorant::LaunchOps {

// Rewarded ad events of the app-analytics SDK.
class RewardedEventHandler_AppAnalytics final : public AdsEventHandler_AppAnalytics {
 public:
  static constexpr const char* kFirstKey = "av2_reh_if";

  RewardedEventHandler_AppAnalytics()
      : AdsEventHandler_AppAnalytics("RewardedEventHandler_AppAnalytics", EAppAnalyticsEvent::ad_rewarded,
                                     kFirstKey, EAppAnalyticsAction::show) {}

  // An impression of an ad unit the app did not expect.
  void ImpressionInvalid(const RevenuePaidInfo& info) const { SendImpressionInvalid(info, "reward_video"); }
};

}  // namespace Velmorant::LaunchOps
