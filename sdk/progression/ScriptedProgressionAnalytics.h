/*
 * Turns each analytics call into a Record entry holding the method's name and its arguments, so a
 * test can check what the game reported and in what form. No time is measured: the only state
 * declared here is the table of timer readings, which SetTimerReading fills and StopTimer and
 * ReadTimer consult. A test therefore sets a reading before the code under test stops or reads
 * that timer.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "sdk/core/ScriptedPort.h"
#include "sdk/progression/IProgressionAnalytics.h"

namespace sdk {

// Test double of progression analytics. Timer reads and stops answer what the test set for the name.
class ScriptedProgressionAnalytics final : public IProgressionAnalytics, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  // A second call for the same name replaces the first reading, and a reading stays in place
  // however often the timer is stopped or read.
  void SetTimerReading(const std::string& name, int64_t ms) { _timerReadings[name] = ms; }

  void SetBuildFromAppSettings() override { Record("SetBuildFromAppSettings"); }
  void Initialize() override { Record("Initialize"); }
  void SubscribeMediationImpressions() override { Record("SubscribeMediationImpressions"); }
  void SetCustomDimension01(const std::string& value) override { Record("SetCustomDimension01", value); }

  void AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                           std::optional<int32_t> score) override {
    Record("AddProgressionEvent", status, parts, score);
  }
  void AddDesignEvent(const std::string& eventId, std::optional<float> value) override {
    Record("AddDesignEvent", eventId, value);
  }
  void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                  const std::string& placement, std::optional<NoAdReason> noAdReason,
                  std::optional<int64_t> durationMs = std::nullopt) override {
    // The duration is recorded only when one was given.
    if (durationMs) {
      // The duration is recorded as a plain number, while noAdReason goes in as the optional
      // itself even when it is empty, so the two forms differ only by the last argument.
      Record("AddAdEvent", action, type, sdkName, placement, noAdReason, *durationMs);
    } else {
      Record("AddAdEvent", action, type, sdkName, placement, noAdReason);
    }
  }
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override {
    Record("AddResourceEvent", flow, currency, amount, itemType, itemId);
  }
  void AddBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                        const std::string& itemId, const std::string& cartType) override {
    Record("AddBusinessEvent", currency, amount, itemType, itemId, cartType);
  }

  // Start, pause and resume leave _timerReadings alone, so their order has no effect on what a
  // later stop or read returns.
  void StartTimer(const std::string& name) override { Record("StartTimer", name); }
  void PauseTimer(const std::string& name) override { Record("PauseTimer", name); }
  void ResumeTimer(const std::string& name) override { Record("ResumeTimer", name); }
  int64_t StopTimer(const std::string& name) override;
  int64_t ReadTimer(const std::string& name) override;

 private:
  int64_t ReadTimerReading(const std::string& name) const;

  std::unordered_map<std::string, int64_t> _timerReadings;
};

}  // namespace sdk
