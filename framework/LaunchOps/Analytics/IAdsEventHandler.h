/*
 * Defines the calls through which an ad's progress, failures, clicks and revenue reach an
 * analytics handler. All are pure virtual, so a concrete handler needs an implementation of each,
 * its own or inherited. The interface itself enforces no order between the calls.
 */
#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/ErrorInfo.h"
#include "framework/LaunchOps/Analytics/IEventHandler.h"
#include "framework/LaunchOps/Analytics/RevenuePaidInfo.h"

namespace Velmorant::LaunchOps {

// The life of one kind of ad.
class IAdsEventHandler : public IEventHandler {
 public:
  virtual void Load(const std::string& placement) = 0;
  // The FailedTo calls also carry an ErrorInfo, which GameStatsHelper can turn into a no-ad
  // reason.
  virtual void FailedToLoad(const std::string& placement, const ErrorInfo& error) = 0;
  virtual void Loaded(const std::string& placement) = 0;
  virtual void Prompt(const std::string& placement) = 0;
  virtual void Start(const std::string& placement) = 0;
  virtual void FailedToStart(const std::string& placement, const ErrorInfo& error) = 0;
  virtual void Show(const std::string& placement) = 0;
  virtual void FailedToShow(const std::string& placement, const ErrorInfo& error) = 0;
  virtual void Complete(const std::string& placement) = 0;
  virtual void FailedToComplete(const std::string& placement, const ErrorInfo& error) = 0;
  // From here on the first argument is an ad unit id, not a placement; both are plain strings, so
  // the compiler cannot catch a mix-up.
  virtual void Click(const std::string& adUnitId) = 0;
  virtual void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) = 0;
};

}  // namespace Velmorant::LaunchOps
