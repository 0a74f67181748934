/*
 * Records every attribution call for a test to inspect, and stores the configuration separately
 * because its AppendArg text leaves out the token and secret values.
 */
#pragma once

#include <optional>

#include "sdk/attribution/IAttribution.h"
#include "sdk/core/ScriptedPort.h"

namespace sdk {

// Test double of attribution. Keeps the last configuration whole, secret included, for tests to read.
class ScriptedAttribution final : public IAttribution, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  // Empty until the first Start. The reference follows later Start calls, so copy the value to
  // compare configurations.
  const std::optional<AttributionConfig>& StartedConfig() const { return _startedConfig; }

  void Start(const AttributionConfig& config) override {
    Record("Start", config);
    // A repeated Start replaces the earlier configuration.
    _startedConfig = config;
  }
  void TrackEvent(const std::string& token) override { Record("TrackEvent", token); }
  void TrackEvent(const std::string& token, double revenue, const std::string& currency) override {
    Record("TrackEvent", token, revenue, currency);
  }
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override { Record("TrackAdRevenue", revenue); }

 private:
  std::optional<AttributionConfig> _startedConfig;
};

}  // namespace sdk
