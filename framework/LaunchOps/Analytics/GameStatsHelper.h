#pragma once

#include "framework/LaunchOps/Analytics/ErrorInfo.h"
#include "sdk/progression/ProgressionAnalyticsRecords.h"

namespace Velmorant::LaunchOps {

// The game-analytics SDK's no-ad reason of an ad failure.
class GameStatsHelper {
 public:
  GameStatsHelper() = delete;

  // The mediation SDK's reason for its own failures; unknown for every other source.
  static sdk::NoAdReason GetAdError(const ErrorInfo& info);
  // 508, 510: internal error; 509: no fill; 520: offline; 524, 526: unable to precache; 1022, 1023,
  // 1036, 1037: invalid request; any other code: unknown.
  static sdk::NoAdReason GetAdError_FromMediation(const ErrorInfo& info);
};

}  // namespace Velmorant::LaunchOps
