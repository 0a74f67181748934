/*
 * Implements attribution by recording each call and its arguments in the event log; no call
 * returns or reports a result.
 */
#pragma once

#include <filesystem>

#include "sdk/attribution/IAttribution.h"
#include "sdk/core/EventLog.h"

namespace sdk {

class OfflineAttribution final : public IAttribution {
 public:
  explicit OfflineAttribution(std::filesystem::path logPath);

  void Start(const AttributionConfig& config) override { _log.Record("Start", config); }
  void TrackEvent(const std::string& token) override { _log.Record("TrackEvent", token); }
  // Shares the entry name of the overload above, so only the extra revenue and currency arguments
  // tell the two apart in the log.
  void TrackEvent(const std::string& token, double revenue, const std::string& currency) override {
    _log.Record("TrackEvent", token, revenue, currency);
  }
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
    _log.Record("TrackAdRevenue", revenue);
  }

 private:
  EventLog _log;
};

}  // namespace sdk
