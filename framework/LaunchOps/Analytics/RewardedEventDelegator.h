#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The rewarded ad events. Its handlers come with the ad events; until then it forwards to nobody.
class RewardedEventDelegator final : public AdsEventDelegator {};

}  // namespace Velmorant::LaunchOps
