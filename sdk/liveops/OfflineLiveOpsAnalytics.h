/*
 * Stands in for the live-ops service by writing calls to a local log under the name "liveops".
 * Each event method passes its own name and then its arguments in the declared order, so a log
 * entry mirrors the call. Only an update's completion travels through the queue; reading a value
 * or the started flag leaves no entry.
 */
#pragma once

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "sdk/core/EventLog.h"
#include "sdk/liveops/ILiveOpsAnalytics.h"

namespace sdk {

// The service with nothing remote: it starts at once, an update completes unchanged, every key
// reads its fallback, and events go to the local event log.
class OfflineLiveOpsAnalytics final : public ILiveOpsAnalytics {
 public:
  OfflineLiveOpsAnalytics(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  void Start() override;
  bool IsStarted() const override { return _started; }

  // The request is logged even when the completion is empty; in that case nothing is queued.
  void UpdateRemoteConfig(RemoteConfigCompletion completion) override;
  using ILiveOpsAnalytics::GetValue;
  // The one-argument overload from the base ends up here with an empty fallback, so it returns an
  // empty string.
  std::string GetValue(const std::string& /*key*/, const std::string& fallback) const override {
    return fallback;
  }

  void SendCustomEvent(const std::string& name, const TextParameters& parameters) override {
    _log.Record("SendCustomEvent", name, parameters);
  }
  void SendProgressionEvent(LiveOpsProgressionStatus status, const std::string& environment,
                            const std::string& stage, const std::optional<std::string>& value) override {
    _log.Record("SendProgressionEvent", status, environment, stage, value);
  }
  void TrackAdView(AdViewType type, const std::string& location) override {
    _log.Record("TrackAdView", type, location);
  }
  void TrackAdShown(const std::string& stage, const std::string& placement, const std::string& format,
                    const std::string& status) override {
    _log.Record("TrackAdShown", stage, placement, format, status);
  }
  void SendPurchaseEvent(const std::string& store, const std::string& currency, double price,
                         const std::string& itemId, const std::string& itemType) override {
    _log.Record("SendPurchaseEvent", store, currency, price, itemId, itemType);
  }

 private:
  // Held by reference, so the queue must live at least as long as calls to UpdateRemoteConfig are
  // made.
  engine::MainThreadQueue& _queue;
  EventLog _log;
  // Set by the first Start, which keeps repeated starts out of the log.
  bool _started = false;
};

}  // namespace sdk
