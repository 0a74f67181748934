/*
 * Logs starts and update requests locally, and answers updates through the main-thread queue.
 */
#include "sdk/liveops/OfflineLiveOpsAnalytics.h"

#include <utility>

namespace sdk {

OfflineLiveOpsAnalytics::OfflineLiveOpsAnalytics(engine::MainThreadQueue& queue,
                                                 std::filesystem::path logPath)
    : _queue(queue), _log(std::move(logPath), "liveops") {}

void OfflineLiveOpsAnalytics::Start() {
  if (_started) return;
  _started = true;
  _log.Record("Start");
}

void OfflineLiveOpsAnalytics::UpdateRemoteConfig(RemoteConfigCompletion completion) {
  _log.Record("UpdateRemoteConfig");
  if (!completion) return;
  // Posted rather than called here, so the caller returns before its completion runs; false
  // because no value ever changes.
  _queue.Post([completion = std::move(completion)] { completion(false); });
}

}  // namespace sdk
