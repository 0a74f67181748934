#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// Banner events of the live-ops SDK ("ad_bn").
class BannerEventHandler_LiveOps final : public AdsEventHandler_LiveOps {
 public:
  BannerEventHandler_LiveOps() : AdsEventHandler_LiveOps("ad_bn", std::nullopt, std::nullopt) {}
};

}  // namespace Velmorant::LaunchOps
