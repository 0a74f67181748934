#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/appanalytics/AppAnalyticsRecords.h"

namespace sdk {

// App analytics with crash reporting.
class IAppAnalytics {
 public:
  using DependencyCompletion = std::function<void(DependencyStatus)>;

  // The service's predefined event for one paid ad impression.
  static constexpr const char* kAdImpressionEvent = "ad_impression";

  virtual ~IAppAnalytics() = default;

  // Asynchronous; the service may finish the check on a worker thread, but the completion always
  // runs on the main thread at the start of a later frame.
  virtual void CheckDependencies(DependencyCompletion completion) = 0;

  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // One entry of the crash-reporting log: the message followed by its stack trace.
  virtual void LogCrash(const std::string& text) = 0;
};

}  // namespace sdk
