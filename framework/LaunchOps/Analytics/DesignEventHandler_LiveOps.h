#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/DesignEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// A design event to live-ops, named by its first text, with a per-name call counter kept under "deh_bb_" +
// event name.
class DesignEventHandler_LiveOps final : public DesignEventHandlerBase {
 protected:
  void Handle(const std::vector<std::string>& categories, const std::string& eventName,
              std::optional<float> eventValue) override;
};

}  // namespace Velmorant::LaunchOps
