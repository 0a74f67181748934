#pragma once

#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AdsEventHandler_Attribution.h"

namespace Velmorant::LaunchOps {

// Rewarded ad events of the attribution SDK: each show counts an impression.
class RewardedEventHandler_Attribution final : public AdsEventHandler_Attribution {
 public:
  RewardedEventHandler_Attribution() : AdsEventHandler_Attribution("RewardedEventHandler_Attribution") {}

  void Show(const std::string& placement) override {
    CountImpression(placement, ESpecificValueStyle::AdImpression_RewardedVideo,
                    &Core::User::RvImpressionCount, &Core::User::SetRvImpressionCount);
  }
};

}  // namespace Velmorant::LaunchOps
