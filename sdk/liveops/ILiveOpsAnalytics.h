#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/liveops/LiveOpsRecords.h"

namespace sdk {

// Analytics with remote configuration and A/B testing.
class ILiveOpsAnalytics {
 public:
  // `changed`: the update changed at least one value.
  using RemoteConfigCompletion = std::function<void(bool changed)>;

  virtual ~ILiveOpsAnalytics() = default;

  // Idempotent: a second start while started or starting does nothing.
  virtual void Start() = 0;
  // Polled by the boot once per frame within its budget.
  virtual bool IsStarted() const = 0;

  // Asks for fresh values. The completion runs exactly once, on the main thread at a later frame,
  // after the new values are in place; an answer that comes after the caller stopped waiting still
  // applies its values.
  virtual void UpdateRemoteConfig(RemoteConfigCompletion completion) = 0;
  virtual std::string GetValue(const std::string& key, const std::string& fallback) const = 0;
  std::string GetValue(const std::string& key) const { return GetValue(key, ""); }

  virtual void SendCustomEvent(const std::string& name, const TextParameters& parameters) = 0;
  // `value`: the completion's score text; none for starts and failures.
  virtual void SendProgressionEvent(LiveOpsProgressionStatus status, const std::string& environment,
                                    const std::string& stage, const std::optional<std::string>& value) = 0;
  virtual void TrackAdView(AdViewType type, const std::string& location) = 0;
  // One ad shown to the end: the player's stage, the placement, the format and the outcome, as text.
  virtual void TrackAdShown(const std::string& stage, const std::string& placement, const std::string& format,
                            const std::string& status) = 0;
  // One in-app purchase: the store it was made in, the currency, the price in that currency, and the
  // item's id and type.
  virtual void SendPurchaseEvent(const std::string& store, const std::string& currency, double price,
                                 const std::string& itemId, const std::string& itemType) = 0;
};

}  // namespace sdk
