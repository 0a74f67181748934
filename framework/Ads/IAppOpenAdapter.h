#pragma once

namespace Velmorant::Ads {

// An app-open ad adapter.
class IAppOpenAdapter {
 public:
  virtual ~IAppOpenAdapter() = default;

  virtual bool IsAdAvailable() = 0;
  virtual bool IsShowingAd() = 0;
  virtual void LoadAd() = 0;
  virtual void ShowAdIfAvailable() = 0;
};

}  // namespace Velmorant::Ads
