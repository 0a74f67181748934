/*
 * Looks up an attribution token for a stage start or completion and tracks it when there is one.
 * The lookup uses the stage id and whether the stage starts or ends; world id, state name and
 * score play no part, so stage 3 of world 1 and stage 3 of world 2 ask for the same token.
 */
#include "framework/LaunchOps/Analytics/StageEventHandler_Attribution.h"

#include <string>

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AttributionEventSettings.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

void StageEventHandler_Attribution::Handle(const StageEventCall& call) {
  if (call.Kind == EStageEventKind::Fail) return;
  const auto& words = ActiveAnalyticsSettings().StageSettings();
  // Typed calls count only when their words equal the configured keys; forms A to C carry no words
  // and pass. Form D has no world, so its empty WorldType is not compared.
  if (call.HasTypes()) {
    if (call.StageType != words.AttributionKey_Stage()) return;
    if (call.HasWorld() && call.WorldType != words.AttributionKey_World()) return;
  }
  const ESpecificActionStyle action =
      call.Kind == EStageEventKind::Start ? ESpecificActionStyle::Start : ESpecificActionStyle::End;
  std::string token;
  // A token that is found but empty counts as none.
  if (!AttributionEventSettings::Instance().TryGetSpecificEventToken(ESpecificValueStyle::Level, action,
                                                                     call.StageId, token) ||
      token.empty())
    return;
  DebugLogger::Log("StageEventHandler_Attribution",
                   call.Kind == EStageEventKind::Start ? "StartStage" : "CompleteStage",
                   engine::Format("valueStyle: Level,  stageId: {0}", call.StageId));
  Core::AppPorts::Attribution().TrackEvent(token);
}

}  // namespace Velmorant::LaunchOps
