#pragma once

#include "framework/LaunchOps/Analytics/StageEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// The first stages as game-analytics funnel design events, e.g. Tutorial:FirstOpen:Start, up to the settings'
// last funnel stage.
class StageEventHandler_Funnel final : public StageEventHandlerBase {
 protected:
  void Handle(const StageEventCall& call) override;
};

}  // namespace Velmorant::LaunchOps
