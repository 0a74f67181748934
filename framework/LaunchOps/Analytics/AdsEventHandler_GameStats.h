#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"
#include "sdk/progression/ProgressionAnalyticsRecords.h"

namespace Velmorant::LaunchOps {

// The game-analytics handler of one ad kind: ad events with an action, the kind's ad type, the ad
// SDK's name and the placement; failures add the no-ad reason. Which operations send depends on
// the kind (interstitial, rewarded video or banner).
class AdsEventHandler_GameStats : public IAdsEventHandler {
 public:
  void Load(const std::string&) override {}
  void FailedToLoad(const std::string& placement, const ErrorInfo& error) override;
  void Loaded(const std::string& placement) override;
  void Prompt(const std::string&) override {}
  void Start(const std::string&) override {}
  void FailedToStart(const std::string& placement, const ErrorInfo& error) override;
  void Show(const std::string& placement) override;
  void FailedToShow(const std::string& placement, const ErrorInfo& error) override;
  void Complete(const std::string& placement) override;
  void FailedToComplete(const std::string& placement, const ErrorInfo& error) override;
  void Click(const std::string& adUnitId) override;
  void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

 protected:
  AdsEventHandler_GameStats(std::string className, sdk::GameAdType type);

 private:
  void Failed(const char* funcName, const std::string& placement, const ErrorInfo& error);
  void Send(sdk::GameAdAction action, const std::string& placement);

  std::string _className;
  sdk::GameAdType _type;
};

}  // namespace Velmorant::LaunchOps
