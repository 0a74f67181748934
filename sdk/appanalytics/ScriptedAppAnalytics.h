#pragma once

#include <mutex>
#include <vector>

#include "sdk/appanalytics/IAppAnalytics.h"
#include "sdk/core/ScriptedPort.h"

namespace sdk {

// Test double of app analytics. The dependency check waits until the test completes it, which it
// may do from any thread, as the real service does.
class ScriptedAppAnalytics final : public IAppAnalytics, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  // Thread-safe. Completes every waiting check with `status` at the next drain; false when none waits.
  bool CompleteDependencyCheck(DependencyStatus status);

  void CheckDependencies(DependencyCompletion completion) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    Record("LogEvent", name, parameters);
  }
  void LogCrash(const std::string& text) override { Record("LogCrash", text); }

 private:
  std::mutex _mutex;
  std::vector<DependencyCompletion> _pendingChecks;
};

}  // namespace sdk
