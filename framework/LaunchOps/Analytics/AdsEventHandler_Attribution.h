#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/AttributionEventSettings.h"
#include "framework/LaunchOps/Analytics/IAdsEventHandler.h"

namespace Velmorant::LaunchOps {

// The attribution handler of one ad kind: paid impressions as ad revenue; for interstitials and
// rewarded ads each show also counts an impression in the user record and sends the milestone
// events configured for the new counts.
class AdsEventHandler_Attribution : public IAdsEventHandler {
 public:
  void Load(const std::string&) override {}
  void FailedToLoad(const std::string&, const ErrorInfo&) override {}
  void Loaded(const std::string&) override {}
  void Prompt(const std::string&) override {}
  void Start(const std::string&) override {}
  void FailedToStart(const std::string&, const ErrorInfo&) override {}
  void Show(const std::string&) override {}
  void FailedToShow(const std::string&, const ErrorInfo&) override {}
  void Complete(const std::string&) override {}
  void FailedToComplete(const std::string&, const ErrorInfo&) override {}
  void Click(const std::string&) override {}
  void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

  // Tracks the attribution event of the milestone (valueStyle, Allways, value) when the settings
  // have a non-empty token for it.
  void TrySendImpressionEvent(ESpecificValueStyle valueStyle, int32_t value) const;

 protected:
  explicit AdsEventHandler_Attribution(std::string className) : _className(std::move(className)) {}

  // One more full-screen impression and one more of the kind (`kindCount` reads and writes it),
  // saved with the user record, then the two milestone checks.
  void CountImpression(const std::string& placement, ESpecificValueStyle kindStyle, int32_t (*readKind)(),
                       void (*writeKind)(int32_t)) const;

  const std::string& ClassName() const { return _className; }

 private:
  std::string _className;
};

}  // namespace Velmorant::LaunchOps
