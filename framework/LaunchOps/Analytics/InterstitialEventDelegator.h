#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The interstitial ad events. Its handlers come with the ad events; until then it forwards to nobody.
class InterstitialEventDelegator final : public AdsEventDelegator {};

}  // namespace Velmorant::LaunchOps
