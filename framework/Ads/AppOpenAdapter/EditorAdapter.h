#pragma once

#include "framework/Ads/IAppOpenAdapter.h"

namespace Velmorant::Ads::AppOpenAdapter {

// App-open ads for runs without the service: never an ad; loads and shows only log.
class EditorAdapter final : public IAppOpenAdapter {
 public:
  bool IsAdAvailable() override { return false; }
  bool IsShowingAd() override { return false; }
  void LoadAd() override;
  void ShowAdIfAvailable() override;
};

}  // namespace Velmorant::Ads::AppOpenAdapter
