#pragma once

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "sdk/appanalytics/IAppAnalytics.h"
#include "sdk/core/EventLog.h"

namespace sdk {

// App analytics that keeps its events and crash entries in the local event log. The dependency
// check reports Available, so the game's handlers send and the log shows what they sent.
class OfflineAppAnalytics final : public IAppAnalytics {
 public:
  OfflineAppAnalytics(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  void CheckDependencies(DependencyCompletion completion) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogCrash(const std::string& text) override;

 private:
  engine::MainThreadQueue& _queue;
  EventLog _log;
};

}  // namespace sdk
