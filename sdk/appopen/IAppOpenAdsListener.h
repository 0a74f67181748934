#pragma once

#include <optional>
#include <string>

#include "sdk/appopen/AppOpenRecords.h"

namespace sdk {

// Notices about a shown app-open ad, on the main thread at the start of a frame.
class IAppOpenAdsListener {
 public:
  virtual ~IAppOpenAdsListener() = default;

  virtual void OnAdClosed(AppOpenAdId /*ad*/) {}
  virtual void OnAdFailedToShow(AppOpenAdId /*ad*/, const std::string& /*message*/) {}
  virtual void OnAdOpened(AppOpenAdId /*ad*/) {}
  virtual void OnAdImpressionRecorded(AppOpenAdId /*ad*/) {}
  // The service may report a payment without a value.
  virtual void OnAdPaid(AppOpenAdId /*ad*/, const std::optional<AdValue>& /*value*/) {}
};

}  // namespace sdk
