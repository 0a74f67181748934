#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/progression/ProgressionAnalyticsRecords.h"

namespace sdk {

// Progression analytics: progression, design, ad, resource and business events, and named timers.
class IProgressionAnalytics {
 public:
  virtual ~IProgressionAnalytics() = default;

  // Takes the build number from the application's settings; call before Initialize.
  virtual void SetBuildFromAppSettings() = 0;
  virtual void Initialize() = 0;
  // From now on the service reports the mediation service's paid impressions by itself.
  virtual void SubscribeMediationImpressions() = 0;
  virtual void SetCustomDimension01(const std::string& value) = 0;

  // `parts` holds one to three progression parts, outermost first.
  virtual void AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                   std::optional<int32_t> score) = 0;
  virtual void AddDesignEvent(const std::string& eventId, std::optional<float> value) = 0;
  // `durationMs`: how long the ad ran, when the caller measured it.
  virtual void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                          const std::string& placement, std::optional<NoAdReason> noAdReason,
                          std::optional<int64_t> durationMs = std::nullopt) = 0;
  virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  virtual void AddBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                                const std::string& itemId, const std::string& cartType) = 0;

  // Named timers. Stop ends the timer and returns its running time in milliseconds; Read returns it
  // without stopping. A name that runs no timer reads 0.
  virtual void StartTimer(const std::string& name) = 0;
  virtual void PauseTimer(const std::string& name) = 0;
  virtual void ResumeTimer(const std::string& name) = 0;
  virtual int64_t StopTimer(const std::string& name) = 0;
  virtual int64_t ReadTimer(const std::string& name) = 0;
};

}  // namespace sdk
