#pragma once

#include <memory>

#include "framework/Ads/IAppOpenAdapter.h"

namespace Velmorant::Ads {

// App-open ads: one adapter over the app-open ad service, made with the manager on first use, per
// runtime. The boot asks for the first load, the loading scene offers the ad.
class AppOpenAdManager {
 public:
  // The manager of the current runtime, with its app-open service adapter.
  static AppOpenAdManager& Instance();

  bool IsAdAvailable() const;
  bool IsShowingAd() const;
  void LoadAd();
  void ShowAdIfAvailable();

  IAppOpenAdapter* Adapter() const { return _adapter.get(); }

 private:
  std::shared_ptr<IAppOpenAdapter> _adapter;
};

}  // namespace Velmorant::Ads
