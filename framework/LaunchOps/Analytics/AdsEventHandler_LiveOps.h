#pragma once

#include <optional>
#include <string>

#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"
#include "sdk/liveops/LiveOpsRecords.h"

namespace Velmorant::LaunchOps {

// The live-ops handler of one ad kind: every operation is one custom event of the kind's name with
// the operation's name as "action", all values as text. `viewOnShow` is reported to the SDK's ad
// tracking before a show's event, `viewOnComplete` before a completion's.
class AdsEventHandler_LiveOps : public IAdsEventHandler {
 public:
  void Load(const std::string& placement) override { Plain("Load", placement); }
  void FailedToLoad(const std::string& placement, const ErrorInfo& error) override {
    Failed("FailedToLoad", placement, error);
  }
  void Loaded(const std::string& placement) override { Plain("Loaded", placement); }
  void Prompt(const std::string& placement) override { Plain("Prompt", placement); }
  void Start(const std::string& placement) override { Plain("Start", placement); }
  void FailedToStart(const std::string& placement, const ErrorInfo& error) override {
    Failed("FailedToStart", placement, error);
  }
  void Show(const std::string& placement) override;
  void FailedToShow(const std::string& placement, const ErrorInfo& error) override {
    Failed("FailedToShow", placement, error);
  }
  void Complete(const std::string& placement) override;
  void FailedToComplete(const std::string& placement, const ErrorInfo& error) override {
    Failed("FailedToComplete", placement, error);
  }
  void Click(const std::string& adUnitId) override;
  void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

 protected:
  AdsEventHandler_LiveOps(std::string eventName, std::optional<sdk::AdViewType> viewOnShow,
                          std::optional<sdk::AdViewType> viewOnComplete)
      : _eventName(std::move(eventName)), _viewOnShow(viewOnShow), _viewOnComplete(viewOnComplete) {}

 private:
  void Plain(const char* action, const std::string& placement);
  void Failed(const char* action, const std::string& placement, const ErrorInfo& error);

  std::string _eventName;
  std::optional<sdk::AdViewType> _viewOnShow;
  std::optional<sdk::AdViewType> _viewOnComplete;
};

}  // namespace Velmorant::LaunchOps
