#pragma once

#include <string>

#include "sdk/attribution/AttributionRecords.h"

namespace sdk {

// Attribution: install and event tracking and ad revenue. It sends no notices.
class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackEvent(const std::string& token, double revenue, const std::string& currency) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace sdk
