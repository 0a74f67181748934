/*
 * Maps every native ad callback to one static Send, which differs between callbacks only in the
 * operation text. The handler keeps no state, so it neither checks the order of callbacks nor
 * drops repeated ones.
 */
#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"

namespace Velmorant::LaunchOps {

// Native ad events as game-analytics design events "NativeAd:<Operation>:<placement>" (the ad unit
// id for clicks and revenue); failures add nothing of the error.
class NativeAdEventHandler_GameStats final : public IAdsEventHandler {
 public:
  void Load(const std::string& placement) override { Send("Load", placement); }
  // The ErrorInfo parameter is left unnamed because only the placement is reported; the other
  // failure callbacks do the same.
  void FailedToLoad(const std::string& placement, const ErrorInfo&) override {
    Send("FailedToLoad", placement);
  }
  void Loaded(const std::string& placement) override { Send("Loaded", placement); }
  void Prompt(const std::string& placement) override { Send("Prompt", placement); }
  void Start(const std::string& placement) override { Send("Start", placement); }
  void FailedToStart(const std::string& placement, const ErrorInfo&) override {
    Send("FailedToStart", placement);
  }
  void Show(const std::string& placement) override { Send("Show", placement); }
  void FailedToShow(const std::string& placement, const ErrorInfo&) override {
    Send("FailedToShow", placement);
  }
  void Complete(const std::string& placement) override { Send("Complete", placement); }
  void FailedToComplete(const std::string& placement, const ErrorInfo&) override {
    Send("FailedToComplete", placement);
  }
  // The ad unit id takes the third place of the event name here, where the other events put the
  // placement.
  void Click(const std::string& adUnitId) override { Send("Click", adUnitId); }
  // Only the fact of the payment is recorded; the revenue amount in the info is not read.
  void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo&) override {
    Send("RevenuePaid", adUnitId);
  }

 private:
  static void Send(const char* operation, const std::string& placement);
};

}  // namespace Velmorant::LaunchOps
