#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IResourceEventHandler.h"

namespace Velmorant::LaunchOps {

// Currency flows as live-ops custom events "Source" and "Sink".
class ResourceEventHandler_LiveOps final : public IResourceEventHandler {
 public:
  void Source(const std::string& currency, int32_t amount, const std::string& placement,
              const std::string& itemId) override;
  void Sink(const std::string& currency, int32_t amount, const std::string& placement,
            const std::string& itemId) override;
};

}  // namespace Velmorant::LaunchOps
