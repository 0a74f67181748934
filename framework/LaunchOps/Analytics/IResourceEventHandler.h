/*
 * Declares the two directions of a currency flow, which share one parameter list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// Currency earned (Source) and spent (Sink).
class IResourceEventHandler : public IEventHandler {
 public:
  // The direction lies in the method chosen, not in the sign of the amount, which the handlers
  // pass on unchanged.
  virtual void Source(const std::string& currency, int32_t amount, const std::string& placement,
                      const std::string& itemId) = 0;
  virtual void Sink(const std::string& currency, int32_t amount, const std::string& placement,
                    const std::string& itemId) = 0;
};

}  // namespace Velmorant::LaunchOps
