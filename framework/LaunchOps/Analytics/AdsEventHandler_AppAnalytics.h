#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/AppAnalyticsEnums.h"
#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"

namespace Velmorant::LaunchOps {

// The app-analytics handler of one ad kind: every operation is one event of the kind's name with
// the operation's action. A show is reported with `showAction` and then clears the kind's first
// flag, an integer of the key-value store read as true while it is 1 (its default).
class AdsEventHandler_AppAnalytics : public IAdsEventHandler {
 public:
  void Load(const std::string& placement) override;
  void FailedToLoad(const std::string& placement, const ErrorInfo& error) override;
  void Loaded(const std::string& placement) override;
  void Prompt(const std::string& placement) override;
  void Start(const std::string& placement) override;
  void FailedToStart(const std::string& placement, const ErrorInfo& error) override;
  void Show(const std::string& placement) override;
  void FailedToShow(const std::string& placement, const ErrorInfo& error) override;
  void Complete(const std::string& placement) override;
  void FailedToComplete(const std::string& placement, const ErrorInfo& error) override;
  void Click(const std::string& adUnitId) override;
  void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

  bool IsFirst() const;

 protected:
  AdsEventHandler_AppAnalytics(std::string className, EAppAnalyticsEvent eventName, std::string firstKey,
                               EAppAnalyticsAction showAction);

  // The debug line of an operation; the native-ad handler writes an engine log line instead.
  virtual void Debug(const char* funcName, const std::string& log) const;
  // "ad_impression_invalid" of an impression of an unexpected ad unit, `adType` naming the kind,
  // without user properties.
  void SendImpressionInvalid(const RevenuePaidInfo& info, const std::string& adType) const;

  const std::string& ClassName() const { return _className; }

 private:
  void Plain(const char* funcName, EAppAnalyticsAction action, const std::string& placement);
  void Fail(const char* funcName, EAppAnalyticsAction action, const std::string& placement,
            const ErrorInfo& error);

  std::string _className;
  EAppAnalyticsEvent _eventName;
  std::string _firstKey;
  EAppAnalyticsAction _showAction;
};

}  // namespace Velmorant::LaunchOps
