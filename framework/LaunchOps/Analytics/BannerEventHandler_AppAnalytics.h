/*
 * Fixes the banner arguments of the shared app-analytics ad handler and adds no event logic of its
 * own.
 */
#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_AppAnalytics.h"

namespace Velmorant::LaunchOps {

// Banner events of the app-analytics SDK.
class BannerEventHandler_AppAnalytics final : public AdsEventHandler_AppAnalytics {
 public:
  // Static, so it can be passed to the base constructor before this object's own part exists.
  static constexpr const char* kFirstKey = "av2_beh_if";

  BannerEventHandler_AppAnalytics()
      : AdsEventHandler_AppAnalytics("BannerEventHandler_AppAnalytics", EAppAnalyticsEvent::ad_banner,
                                     kFirstKey, EAppAnalyticsAction::show) {}
};

}  // namespace Velmorant::LaunchOps
