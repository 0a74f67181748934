#pragma once

#include <functional>
#include <string>

#include "sdk/appopen/AppOpenRecords.h"
#include "sdk/appopen/IAppOpenAdsListener.h"

namespace sdk {

// The app-open ad service: load an ad for a unit, then show it by its id.
class IAppOpenAds {
 public:
  using LoadCompletion = std::function<void(const AppOpenLoadResult&)>;

  virtual ~IAppOpenAds() = default;

  virtual void SetListener(IAppOpenAdsListener* listener) = 0;

  virtual AppOpenAdRequest BuildRequest() = 0;
  // The completion runs on the main thread at a later frame, never inside this call.
  virtual void Load(const std::string& unit, const AppOpenAdRequest& request, LoadCompletion completion) = 0;
  virtual void Show(AppOpenAdId ad) = 0;
};

}  // namespace sdk
