/*
 * Splits the progression service into two independent halves: setup calls and events go to the
 * log, timer calls go to the named timers. Timer calls write no log entry, so a duration shows up
 * there only if the caller passes it on with an event. No call order is enforced: events are
 * recorded whether or not Initialize came first.
 */
#pragma once

#include <filesystem>

#include "sdk/core/EventLog.h"
#include "sdk/progression/IProgressionAnalytics.h"
#include "sdk/progression/NamedTimers.h"

namespace sdk {

// Progression analytics that keeps its events in the local event log. Its timers run on the clock it is
// given (the engine's clock), so they read the same in every run.
class OfflineProgressionAnalytics final : public IProgressionAnalytics {
 public:
  // The clock must hold a callable: the first StartTimer calls it, and an empty std::function
  // would throw there.
  OfflineProgressionAnalytics(std::filesystem::path logPath, NamedTimers::Clock nowMs);

  void SetBuildFromAppSettings() override { _log.Record("SetBuildFromAppSettings"); }
  void Initialize() override { _log.Record("Initialize"); }
  // Records the call and subscribes to nothing, so no impressions are reported afterwards.
  void SubscribeMediationImpressions() override { _log.Record("SubscribeMediationImpressions"); }
  void SetCustomDimension01(const std::string& value) override { _log.Record("SetCustomDimension01", value); }

  void AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                           std::optional<int32_t> score) override;
  void AddDesignEvent(const std::string& eventId, std::optional<float> value) override;
  void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                  const std::string& placement, std::optional<NoAdReason> noAdReason,
                  std::optional<int64_t> durationMs = std::nullopt) override;
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;
  void AddBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                        const std::string& itemId, const std::string& cartType) override;

  // Starting a name again, running or paused, drops its counted time.
  void StartTimer(const std::string& name) override { _timers.Start(name); }
  void PauseTimer(const std::string& name) override { _timers.Pause(name); }
  void ResumeTimer(const std::string& name) override { _timers.Resume(name); }
  // Removes the timer, so a second stop of the same name returns 0.
  int64_t StopTimer(const std::string& name) override { return _timers.Stop(name); }
  int64_t ReadTimer(const std::string& name) override { return _timers.Read(name); }

 private:
  EventLog _log;
  NamedTimers _timers;
};

}  // namespace sdk
