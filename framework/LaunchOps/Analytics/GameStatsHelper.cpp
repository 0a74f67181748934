/*
 * Maps an ad failure to the game-analytics SDK's reason, looking first at where the failure came
 * from and then at its code.
 */
#include "framework/LaunchOps/Analytics/GameStatsHelper.h"

namespace Velmorant::LaunchOps {

sdk::NoAdReason GameStatsHelper::GetAdError(const ErrorInfo& info) {
  // The codes are read only for this source: 509 from MediationSdk gives NoFill, while 509 from
  // Unknown gives Unknown.
  if (info.ErrorFromType == EErrorFromType::MediationSdk) return GetAdError_FromMediation(info);
  return sdk::NoAdReason::Unknown;
}

// Does not check the source itself, so call it only for mediation failures.
sdk::NoAdReason GameStatsHelper::GetAdError_FromMediation(const ErrorInfo& info) {
  switch (info.ErrorCode) {
    case 508:
    case 510:
      return sdk::NoAdReason::InternalError;
    case 509:
      return sdk::NoAdReason::NoFill;
    case 520:
      return sdk::NoAdReason::Offline;
    case 524:
    case 526:
      return sdk::NoAdReason::UnableToPrecache;
    case 1022:
    case 1023:
    case 1036:
    case 1037:
      return sdk::NoAdReason::InvalidRequest;
    default:
      return sdk::NoAdReason::Unknown;
  }
}

}  // namespace Velmorant::LaunchOps
