/*
 * Gives callers one method for each step of an ad's life, from the prompt to paid revenue, and
 * passes the step on to the IAdsEventHandler objects the base class looks after. The methods are
 * virtual, so a kind of ad can change a step before or instead of forwarding it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/ErrorInfo.h"
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"
#include "framework/LaunchOps/Analytics/RevenuePaidInfo.h"

namespace Velmorant::LaunchOps {

// The life of one kind of ad, forwarded to that kind's handlers. The short failure forms build the
// ErrorInfo of their arguments and forward the ErrorInfo form.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
 public:
  virtual void Prompt(const std::string& placement);
  virtual void Load(const std::string& placement);
  virtual void FailedToLoad(const std::string& placement, const ErrorInfo& error);
  // A subclass that overrides just one FailedToLoad overload hides the other from calls made
  // through the subclass type, unless it adds a using declaration; the same goes for the other
  // failure pairs.
  virtual void FailedToLoad(const std::string& placement, EErrorFromType fromType, int32_t errorCode,
                            const std::string& errorStr);
  virtual void Loaded(const std::string& placement);
  virtual void Start(const std::string& placement);
  virtual void FailedToStart(const std::string& placement, const ErrorInfo& error);
  // Unlike the other short failure forms, this one takes no error text.
  virtual void FailedToStart(const std::string& placement, EErrorFromType fromType, int32_t errorCode);
  virtual void Show(const std::string& placement);
  virtual void FailedToShow(const std::string& placement, const ErrorInfo& error);
  virtual void FailedToShow(const std::string& placement, EErrorFromType fromType, int32_t errorCode,
                            const std::string& errorStr);
  virtual void Complete(const std::string& placement);
  virtual void FailedToComplete(const std::string& placement, const ErrorInfo& error);
  virtual void FailedToComplete(const std::string& placement, EErrorFromType fromType, int32_t errorCode,
                                const std::string& errorStr);
  // Takes the ad unit id, not a placement, as RevenuePaid does.
  virtual void Click(const std::string& adUnitId);
  virtual void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info);

 protected:
  // The log-only handler is never installed.
  void TryAddDummyHandler() override {}
};

}  // namespace Velmorant::LaunchOps
