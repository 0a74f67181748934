/*
 * Reports one ad kind's operations to the game-analytics SDK as ad events, with the kind's type
 * deciding which are sent. Loaded and the load, start and show failures are sent for every kind.
 * Banners and interstitials add clicks, interstitials and rewarded videos add shows, and rewarded
 * videos alone add the earned reward and the failure to complete. Successes go through Send,
 * except the rewarded show, which carries a duration; failures go through Failed.
 */
#include "framework/LaunchOps/Analytics/AdsEventHandler_GameStats.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"
#include "framework/LaunchOps/Analytics/GameStatsHelper.h"

namespace Velmorant::LaunchOps {

using sdk::GameAdAction;
using sdk::GameAdType;

AdsEventHandler_GameStats::AdsEventHandler_GameStats(std::string className, GameAdType type)
    : _className(std::move(className)), _type(type) {}

// The last argument is the no-ad reason, left empty because this path is not for failures.
void AdsEventHandler_GameStats::Send(GameAdAction action, const std::string& placement) {
  Core::AppPorts::Progression().AddAdEvent(action, _type, AnalyticsSender::ADS_SDK_NAME(), placement,
                                           std::nullopt);
}

// Load, start, show and completion failures share the FailedShow action, so the event does not
// tell the stage; funcName keeps it in the debug line. GetAdError turns the error into the reason
// that is sent.
void AdsEventHandler_GameStats::Failed(const char* funcName, const std::string& placement,
                                       const ErrorInfo& error) {
  DebugLogger::Log(_className, funcName,
                   engine::Format("placement: {0},  {1}:{2}:{3}", placement, error.ErrorCode,
                                  ToString(error.ErrorFromType), error.ErrorStr));
  Core::AppPorts::Progression().AddAdEvent(GameAdAction::FailedShow, _type, AnalyticsSender::ADS_SDK_NAME(),
                                           placement, GameStatsHelper::GetAdError(error));
}

void AdsEventHandler_GameStats::FailedToLoad(const std::string& placement, const ErrorInfo& error) {
  Failed("FailedToLoad", placement, error);
}

void AdsEventHandler_GameStats::FailedToStart(const std::string& placement, const ErrorInfo& error) {
  Failed("FailedToStart", placement, error);
}

void AdsEventHandler_GameStats::FailedToShow(const std::string& placement, const ErrorInfo& error) {
  Failed("FailedToShow", placement, error);
}

// For interstitials and banners this neither logs nor sends.
void AdsEventHandler_GameStats::FailedToComplete(const std::string& placement, const ErrorInfo& error) {
  if (_type == GameAdType::RewardedVideo) Failed("FailedToComplete", placement, error);
}

void AdsEventHandler_GameStats::Loaded(const std::string& placement) {
  DebugLogger::Log(_className, "Loaded", "placement: " + placement);
  Send(GameAdAction::Loaded, placement);
}

void AdsEventHandler_GameStats::Show(const std::string& placement) {
  // Banner shows leave before the debug line, so they make no trace here at all.
  if (_type == GameAdType::Banner) return;
  DebugLogger::Log(_className, "Show", "placement: " + placement);
  // Interstitials send a show without a duration. A type that is neither banner nor interstitial
  // goes on to the form with one, so a newly added type would take that path unless it gets its
  // own case.
  if (_type == GameAdType::Interstitial) {
    Send(GameAdAction::Show, placement);
    return;
  }
  // The duration is the reading of the timer named by the placement.
  sdk::IProgressionAnalytics& progression = Core::AppPorts::Progression();
  progression.StartTimer(placement);
  const int64_t durationMs = progression.StopTimer(placement);
  progression.AddAdEvent(GameAdAction::Show, _type, AnalyticsSender::ADS_SDK_NAME(), placement, std::nullopt,
                         durationMs);
}

// Completion is reported as the reward being received, which has a meaning just for rewarded
// video; the other kinds stop here.
void AdsEventHandler_GameStats::Complete(const std::string& placement) {
  if (_type != GameAdType::RewardedVideo) return;
  DebugLogger::Log(_className, "Complete", "placement: " + placement);
  Send(GameAdAction::RewardReceived, placement);
}

// The ad unit id fills the placement argument of the event, so click events are grouped by unit
// where the others are grouped by placement.
void AdsEventHandler_GameStats::Click(const std::string& adUnitId) {
  if (_type == GameAdType::RewardedVideo) return;
  DebugLogger::Log(_className, "Click", "adUnitId: " + adUnitId);
  Send(GameAdAction::Clicked, adUnitId);
}

// Revenue is not sent to game analytics from here; the call leaves a debug line with the unit id,
// and the amount is ignored.
void AdsEventHandler_GameStats::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo&) {
  DebugLogger::Log(_className, "RevenuePaid", "adUnitId: " + adUnitId);
}

}  // namespace Velmorant::LaunchOps
