#pragma once

#include <string>

#include "engine/services/time/DateTime.h"
#include "framework/LaunchOps/Analytics/StageEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// Stage events as the app-analytics events "level_start" and "level_end"; an end of the stage last started
// carries the seconds since that start.
class StageEventHandler_AppAnalytics final : public StageEventHandlerBase {
 public:
  StageEventHandler_AppAnalytics();

 protected:
  void Handle(const StageEventCall& call) override;

 private:
  engine::DateTime _startTime;
  std::string _lastWorld;
  std::string _lastStage;
  std::string _lastStateName;
};

}  // namespace Velmorant::LaunchOps
