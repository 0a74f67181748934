/*
 * Decides which handlers stage events can reach, with one override per slot. A slot that installs
 * something makes a new handler and gives up its unique_ptr to AddHandler. Only the funnel slot
 * depends on settings, and it reads them when it runs, so switching the funnel on later does not
 * add the handler by itself.
 */
#include "framework/LaunchOps/Analytics/StageEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AnalyticsV2Settings.h"
#include "framework/LaunchOps/Analytics/StageEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/StageEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/StageEventHandler_Funnel.h"
#include "framework/LaunchOps/Analytics/StageEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/StageEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void StageEventDelegator::TryAddDummyHandler() {}

void StageEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<StageEventHandler_GameStats>());
}

// This handler remembers the last started stage, so the same instance has to see both the start
// and the end for a time to be reported.
void StageEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<StageEventHandler_AppAnalytics>());
}

void StageEventDelegator::TryAddAttribution() {
  AddHandler(std::make_unique<StageEventHandler_Attribution>());
}

// Only when the settings switch the stage funnel on; without settings, their defaults apply.
void StageEventDelegator::TryAddFunnel() {
  const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
  // A null settings pointer is not dereferenced: a temporary default-constructed settings object
  // answers instead.
  if (settings ? settings->UseStageAutoFunnel() : AnalyticsV2Settings{}.UseStageAutoFunnel())
    AddHandler(std::make_unique<StageEventHandler_Funnel>());
}

void StageEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<StageEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps
