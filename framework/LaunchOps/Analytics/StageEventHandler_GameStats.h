#pragma once

#include "framework/LaunchOps/Analytics/StageEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// Stage events as game-analytics progression events: stage_3, or world_1 and stage_3, with the state.
class StageEventHandler_GameStats final : public StageEventHandlerBase {
 protected:
  void Handle(const StageEventCall& call) override;
};

}  // namespace Velmorant::LaunchOps
