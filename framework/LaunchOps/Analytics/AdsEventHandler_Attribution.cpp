/*
 * Passes paid impressions to the attribution SDK as ad revenue and turns impression counts into
 * milestone events. RevenuePaid stands on its own. CountImpression raises the counts in the user
 * record, saves them, then asks TrySendImpressionEvent whether the new values have an event token.
 */
#include "framework/LaunchOps/Analytics/AdsEventHandler_Attribution.h"

#include "engine/services/text/Format.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

namespace {

// Used for the debug line alone: a style without a case here logs as "Unknown", but its event is
// still sent.
const char* StyleName(ESpecificValueStyle style) {
  switch (style) {
    case ESpecificValueStyle::Level:
      return "Level";
    case ESpecificValueStyle::AdImpression_All:
      return "AdImpression_All";
    case ESpecificValueStyle::AdImpression_Interstitial:
      return "AdImpression_Interstitial";
    case ESpecificValueStyle::AdImpression_RewardedVideo:
      return "AdImpression_RewardedVideo";
    case ESpecificValueStyle::AdImpression_Banner:
      return "AdImpression_Banner";
    default:
      return "Unknown";
  }
}

}  // namespace

// The ad unit sent is the one in info; the adUnitId argument is just logged. The currency is the
// fixed "USD" and the amount is passed on unconverted.
void AdsEventHandler_Attribution::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
  DebugLogger::Log(
      _className, "RevenuePaid",
      engine::Format("adUnitId: {0},  revenue: {1},  networkName: {2},  adUnitId: {3},  placement: {4}",
                     adUnitId, info.Revenue, info.NetworkName, info.AdUnitId, info.Placement));
  sdk::AttributionAdRevenue revenue;
  revenue.Source = BuildTools::BuildSetting::ATTRIBUTION_REVENUE_SOURCE();
  revenue.Revenue = info.Revenue;
  revenue.Currency = "USD";
  revenue.Network = info.NetworkName;
  revenue.AdUnit = info.AdUnitId;
  revenue.Placement = info.Placement;
  Core::AppPorts::Attribution().TrackAdRevenue(revenue);
}

void AdsEventHandler_Attribution::TrySendImpressionEvent(ESpecificValueStyle valueStyle,
                                                         int32_t value) const {
  // The lookup fills token, which is tested for emptiness when the lookup succeeds. Having no
  // token is the ordinary case for a count that is not a milestone, so it returns without logging.
  std::string token;
  if (!AttributionEventSettings::Instance().TryGetSpecificEventToken(
          valueStyle, ESpecificActionStyle::Allways, value, token) ||
      token.empty()) {
    return;
  }
  DebugLogger::Log(_className, "TrySendImpressionEvent",
                   engine::Format("valueStyle: {0},  value: {1}", StyleName(valueStyle), value));
  Core::AppPorts::Attribution().TrackEvent(token);
}

// The kind's counter comes as two plain function pointers, so a capturing lambda cannot be passed.
// Both counts are raised and saved before the checks, which therefore see the new values: from 9
// impressions overall and 4 of the kind, the checks use 10 and 5. The two checks are independent,
// so one show can send two events, one or none.
void AdsEventHandler_Attribution::CountImpression(const std::string& placement, ESpecificValueStyle kindStyle,
                                                  int32_t (*readKind)(), void (*writeKind)(int32_t)) const {
  DebugLogger::Log(_className, "Show", "placement: " + placement);
  Core::User::SetAdImpressionCount(Core::User::AdImpressionCount() + 1);
  writeKind(readKind() + 1);
  Core::User::Save();
  TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, Core::User::AdImpressionCount());
  TrySendImpressionEvent(kindStyle, readKind());
}

}  // namespace Velmorant::LaunchOps
