#pragma once

#include "framework/LaunchOps/Analytics/StageEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// Stage starts and completions with a configured attribution token (Level milestones); failures send nothing.
class StageEventHandler_Attribution final : public StageEventHandlerBase {
 protected:
  void Handle(const StageEventCall& call) override;
};

}  // namespace Velmorant::LaunchOps
