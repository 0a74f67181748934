/*
 * Writes each analytics call to the log; the dependency check also gets its answer through the
 * main-thread queue.
 */
#include "sdk/appanalytics/OfflineAppAnalytics.h"

#include <utility>

namespace sdk {

OfflineAppAnalytics::OfflineAppAnalytics(engine::MainThreadQueue& queue, std::filesystem::path logPath)
    : _queue(queue), _log(std::move(logPath), "appanalytics") {}

void OfflineAppAnalytics::CheckDependencies(DependencyCompletion completion) {
  _log.Record("CheckDependencies");
  // Calling an empty std::function throws, so such a check is logged and gets no answer.
  if (!completion) return;
  // Queued, not called here, to keep the interface's asynchronous promise.
  _queue.Post([completion = std::move(completion)] { completion(DependencyStatus::Available); });
}

void OfflineAppAnalytics::LogEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) {
  _log.Record("LogEvent", name, parameters);
}

void OfflineAppAnalytics::LogCrash(const std::string& text) {
  _log.Record("LogCrash", text);
}

}  // namespace sdk
