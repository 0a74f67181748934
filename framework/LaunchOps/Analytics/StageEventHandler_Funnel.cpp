/*
 * Builds a three-part design event from a stage start or completion: category, step and action.
 * Starts name the step with the fixed World and Level words even when the call has types, while
 * completions use the call's own type words when it has them. The start of the very first stage
 * has a step name of its own.
 */
#include "framework/LaunchOps/Analytics/StageEventHandler_Funnel.h"

#include <optional>
#include <string>

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/FunnelEnums.h"

namespace Velmorant::LaunchOps {

namespace {

// Forms A to C, and every start: Level004, World001_Level004, World001_Level004_<state>.
std::string StepFromIds(const StageEventCall& call) {
  const std::string_view level = ToString(EFunnelEventKey::Level);
  const std::string_view world = ToString(EFunnelEventKey::World);
  // Form D also ends up here on a start and loses its type: StartStage("boss", 4) gives Level004.
  if (!call.HasWorld()) return engine::Format("{0}{1:D3}", level, call.StageId);
  if (!call.HasState())
    return engine::Format("{0}{1:D3}_{2}{3:D3}", world, call.WorldId, level, call.StageId);
  return engine::Format("{0}{1:D3}_{2}{3:D3}_{4}", world, call.WorldId, level, call.StageId, call.StateName);
}

// Completions of forms D to F: boss002, area001_boss002, area001_boss002_<state>.
std::string StepFromTypes(const StageEventCall& call) {
  std::string step;
  if (call.HasWorld()) step = engine::Format("{0}{1:D3}_", call.WorldType, call.WorldId);
  step += engine::Format("{0}{1:D3}", call.StageType, call.StageId);
  if (call.HasState()) step += "_" + call.StateName;
  return step;
}

}  // namespace

void StageEventHandler_Funnel::Handle(const StageEventCall& call) {
  if (call.Kind == EStageEventKind::Fail) return;
  // The last stage itself still counts: with a limit of 10, stage 10 is sent and stage 11 is not.
  // The world id is not looked at, so the limit applies within each world.
  if (call.StageId > ActiveAnalyticsSettings().AutoFunnelLastStage()) return;

  std::string step;
  EFunnelAction action = EFunnelAction::Start;
  if (call.Kind == EStageEventKind::Start) {
    // Stage 1 is the first when there is no world or the world is 1; starting stage 1 of world 2
    // gives World002_Level001. Completions do not use the special name: CompleteStage(1, 50) gives
    // the step Level001.
    const bool first = call.StageId == 1 && (!call.HasWorld() || call.WorldId == 1);
    step = first ? std::string(ToString(EFunnelEventKey::FirstOpen)) : StepFromIds(call);
  } else {
    action = EFunnelAction::End;
    step = call.HasTypes() ? StepFromTypes(call) : StepFromIds(call);
  }
  Core::AppPorts::Progression().AddDesignEvent(
      engine::Format("{0}:{1}:{2}", ToString(EFunnelCategory::Tutorial), step, ToString(action)),
      std::nullopt);
}

}  // namespace Velmorant::LaunchOps
