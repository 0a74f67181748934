#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_Attribution.h"

namespace Velmorant::LaunchOps {

// Banner events of the attribution SDK: only paid impressions.
class BannerEventHandler_Attribution final : public AdsEventHandler_Attribution {
 public:
  BannerEventHandler_Attribution() : AdsEventHandler_Attribution("BannerEventHandler_Attribution") {}
};

}  // namespace Velmorant::LaunchOps
