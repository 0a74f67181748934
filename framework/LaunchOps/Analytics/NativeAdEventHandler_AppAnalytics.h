#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_AppAnalytics.h"

namespace Velmorant::LaunchOps {

// Native ad events of the app-analytics SDK; its lines go to the engine log in every build.
class NativeAdEventHandler_AppAnalytics final : public AdsEventHandler_AppAnalytics {
 public:
  static constexpr const char* kFirstKey = "av2_naeh_if";

  NativeAdEventHandler_AppAnalytics()
      : AdsEventHandler_AppAnalytics("NativeAdEventHandler_AppAnalytics", EAppAnalyticsEvent::ad_native,
                                     kFirstKey, EAppAnalyticsAction::show) {}

 protected:
  void Debug(const char* funcName, const std::string& log) const override;
};

}  // namespace Velmorant::LaunchOps
