/*
 * Turns the game's tutorial and stage milestones into calls on the funnel and stage delegators of
 * AnalyticsSender, whose getters initialise the sender on first use. Only the stage start keeps
 * state of its own, a marker in the preferences. Failures and completions are forwarded on every
 * call.
 */
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::LaunchOps::Analytics {

void AnalyticsHelper::SendFunnel_Open(const std::string& eventLog) {
  AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open, eventLog);
}

void AnalyticsHelper::SendFunnel_Start(const std::string& eventLog) {
  AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, eventLog);
}

void AnalyticsHelper::SendFunnel_End(const std::string& eventLog) {
  AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End, eventLog);
}

void AnalyticsHelper::SendStage_Start(int32_t stage) {
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // Stage 12 gives the key "ah_tssc12", so replaying stage 12 after a failure sends no second
  // start.
  const std::string key = engine::Format("{0}{1}", TOKEN_START_STAGE_CACHE, stage);
  if (preferences.HasKey(key)) return;
  preferences.SetInt(key, 1);
  AnalyticsSender::StageEvent().StartStage(stage);
}

void AnalyticsHelper::SendStage_Fail(int32_t stage) {
  AnalyticsSender::StageEvent().FailStage(stage);
}

void AnalyticsHelper::SendStage_Complete(int32_t stage, int32_t score) {
  AnalyticsSender::StageEvent().CompleteStage(stage, score);
}

}  // namespace Velmorant::LaunchOps::Analytics
