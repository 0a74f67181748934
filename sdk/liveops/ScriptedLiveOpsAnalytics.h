#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/ScriptedPort.h"
#include "sdk/liveops/ILiveOpsAnalytics.h"

namespace sdk {

// Test double of the live-ops service. Start is recorded on every call; the started flag and the
// answers to updates are the test's.
class ScriptedLiveOpsAnalytics final : public ILiveOpsAnalytics, public ScriptedPort<> {
 public:
  using Values = std::map<std::string, std::string>;

  using ScriptedPort::ScriptedPort;

  void SetStarted(bool started) { _started = started; }
  // Answers the oldest waiting update at the next drain: `values` replace and extend the held ones,
  // then its completion runs with whether any value changed. False when no update waits.
  bool CompleteRemoteConfig(Values values);
  size_t PendingUpdateCount() const { return _pendingUpdates.size(); }

  void Start() override { Record("Start"); }
  bool IsStarted() const override { return _started; }

  void UpdateRemoteConfig(RemoteConfigCompletion completion) override;
  using ILiveOpsAnalytics::GetValue;
  std::string GetValue(const std::string& key, const std::string& fallback) const override;

  void SendCustomEvent(const std::string& name, const TextParameters& parameters) override {
    Record("SendCustomEvent", name, parameters);
  }
  void SendProgressionEvent(LiveOpsProgressionStatus status, const std::string& environment,
                            const std::string& stage, const std::optional<std::string>& value) override {
    Record("SendProgressionEvent", status, environment, stage, value);
  }
  void TrackAdView(AdViewType type, const std::string& location) override {
    Record("TrackAdView", type, location);
  }
  void TrackAdShown(const std::string& stage, const std::string& placement, const std::string& format,
                    const std::string& status) override {
    Record("TrackAdShown", stage, placement, format, status);
  }
  void SendPurchaseEvent(const std::string& store, const std::string& currency, double price,
                         const std::string& itemId, const std::string& itemType) override {
    Record("SendPurchaseEvent", store, currency, price, itemId, itemType);
  }

 private:
  bool _started = false;
  // Shared with queued answers, which may outlive the double.
  std::shared_ptr<Values> _values = std::make_shared<Values>();
  std::deque<RemoteConfigCompletion> _pendingUpdates;
};

}  // namespace sdk
