#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_AppAnalytics.h"

namespace Velmorant::LaunchOps {

// Interstitial events of the app-analytics SDK; a show is reported as "complete".
class InterstitialEventHandler_AppAnalytics final : public AdsEventHandler_AppAnalytics {
 public:
  static constexpr const char* kFirstKey = "av2_ieh_if";

  InterstitialEventHandler_AppAnalytics()
      : AdsEventHandler_AppAnalytics("InterstitialEventHandler_AppAnalytics",
                                     EAppAnalyticsEvent::ad_interstitial, kFirstKey,
                                     EAppAnalyticsAction::complete) {}

  // An impression of an ad unit the app did not expect.
  void ImpressionInvalid(const RevenuePaidInfo& info) const { SendImpressionInvalid(info, "interstitial"); }
};

}  // namespace Velmorant::LaunchOps
