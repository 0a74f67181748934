#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The native ad events. Its handlers come with the ad events; until then it forwards to nobody.
class NativeAdEventDelegator final : public AdsEventDelegator {};

}  // namespace Velmorant::LaunchOps
