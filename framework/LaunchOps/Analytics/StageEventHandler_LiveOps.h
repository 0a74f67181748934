#pragma once

#include "framework/LaunchOps/Analytics/StageEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// Stage events as live-ops progression events, e.g. (Started, world_0, stage_3).
class StageEventHandler_LiveOps final : public StageEventHandlerBase {
 protected:
  void Handle(const StageEventCall& call) override;
};

}  // namespace Velmorant::LaunchOps
