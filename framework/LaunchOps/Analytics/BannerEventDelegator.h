#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The banner ad events. Its handlers come with the ad events; until then it forwards to nobody.
class BannerEventDelegator final : public AdsEventDelegator {};

}  // namespace Velmorant::LaunchOps
