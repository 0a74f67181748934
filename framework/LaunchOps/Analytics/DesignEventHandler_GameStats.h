#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/DesignEventHandlerBase.h"

namespace Velmorant::LaunchOps {

// A design event to game analytics, its id the given texts joined by ":".
class DesignEventHandler_GameStats final : public DesignEventHandlerBase {
 protected:
  void Handle(const std::vector<std::string>& categories, const std::string& eventName,
              std::optional<float> eventValue) override;
};

}  // namespace Velmorant::LaunchOps
