/*
 * Turns a stage call into named event parameters and measures the time between a start and its
 * end. A start overwrites the remembered time, world, stage and state; an end compares its own
 * three texts with them and adds the elapsed seconds only when all three match. An end does not
 * clear that memory, so a repeated end is measured from the same start.
 */
#include "framework/LaunchOps/Analytics/StageEventHandler_AppAnalytics.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"

namespace Velmorant::LaunchOps {

namespace {

engine::DateTime Now() {
  return engine::Runtime::Current().Clock().Now();
}

// "<type>_<id>" with at least three digits: 5 gives 005, 1234 stays 1234.
std::string TypeIdToStr(const std::string& type, int32_t id) {
  return engine::Format("{0}_{1:D3}", type, id);
}

// Leaves an empty value out of the event instead of sending it blank, so a form without a world
// yields no world_id at all.
void AddText(std::vector<sdk::AnalyticsParameter>& parameters, const char* name, const std::string& text) {
  if (!text.empty()) parameters.push_back({name, text});
}

}  // namespace

// The remembered stage is empty until the first start, while a formatted one holds at least the
// underscore, so an end without any start matches nothing and carries no time.
StageEventHandler_AppAnalytics::StageEventHandler_AppAnalytics() : _startTime(Now()) {}

void StageEventHandler_AppAnalytics::Handle(const StageEventCall& call) {
  const auto& words = ActiveAnalyticsSettings().StageSettings();
  // The stage words come from the call for forms D to F and from the settings otherwise:
  // StartStage("boss", 7) gives an empty world and the stage boss_007.
  const std::string world =
      call.HasWorld() ? TypeIdToStr(call.HasTypes() ? call.WorldType : words.Prefix_World(), call.WorldId)
                      : "";
  const std::string stage =
      TypeIdToStr(call.HasTypes() ? call.StageType : words.Prefix_Stage(), call.StageId);
  const std::string state = call.HasState() ? call.StateName : "";

  std::vector<sdk::AnalyticsParameter> parameters;
  if (call.Kind == EStageEventKind::Start) {
    // Kept even while the SDK is not ready, so a later end can carry its time.
    _startTime = Now();
    _lastWorld = world;
    _lastStage = stage;
    _lastStateName = state;
    if (!IsAppAnalyticsReady()) return;
    AddText(parameters, "world_id", world);
    AddText(parameters, "stage_id", stage);
    AddText(parameters, "stage_state", state);
    SendAppAnalyticsEvent("level_start", std::move(parameters));
    return;
  }

  if (!IsAppAnalyticsReady()) return;
  const bool completed = call.Kind == EStageEventKind::Complete;
  parameters.push_back({"success", int64_t{completed ? 1 : 0}});
  parameters.push_back({"fail", int64_t{completed ? 0 : 1}});
  AddText(parameters, "world_id", world);
  AddText(parameters, "stage_id", stage);
  AddText(parameters, "stage_state", state);
  if (world == _lastWorld && stage == _lastStage && state == _lastStateName) {
    // The casts come before the division to keep the fraction: 12,500,000 less 10,000,000
    // microseconds gives 2.5 seconds.
    const double seconds = static_cast<double>(Now().UnixMicroseconds() - _startTime.UnixMicroseconds()) /
                           static_cast<double>(engine::DateTime::kMicrosecondsPerSecond);
    parameters.push_back({"timespent", seconds});
  }
  SendAppAnalyticsEvent("level_end", std::move(parameters));
}

}  // namespace Velmorant::LaunchOps
