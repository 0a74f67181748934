/*
 * Reports interstitial ads to attribution: a start is only written to the debug log, while a show
 * goes through the impression counting of the base class.
 */
#pragma once

#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AdsEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

// Interstitial events of the attribution SDK: each show counts an impression.
class InterstitialEventHandler_Attribution final : public AdsEventHandler_Attribution {
 public:
  InterstitialEventHandler_Attribution()
      : AdsEventHandler_Attribution("InterstitialEventHandler_Attribution") {}

  void Start(const std::string& placement) override {
    DebugLogger::Log(ClassName(), "Start", "placement: " + placement);
  }
  // The two member pointers name the User getter and setter for the impression flag, so the shared
  // CountImpression works on that flag for this ad kind.
  void Show(const std::string& placement) override {
    CountImpression(placement, ESpecificValueStyle::AdImpression_Interstitial, &Core::User::IsImpressionCount,
                    &Core::User::SetIsImpressionCount);
  }
};

}  // namespace Velmorant::LaunchOps
