/*
 * Sends each stage call, whatever its kind or form, as one progression event of one to three parts
 * in the order world, stage, state.
 */
#include "framework/LaunchOps/Analytics/StageEventHandler_GameStats.h"

#include <optional>
#include <vector>

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::LaunchOps {

void StageEventHandler_GameStats::Handle(const StageEventCall& call) {
  const auto& words = ActiveAnalyticsSettings().StageSettings();
  // In form D this word is empty but goes unused, since HasWorld is false. FailStage("area", 2,
  // "boss", 5, "hard") gives the parts area_2, boss_5 and hard.
  const std::string& worldWord = call.HasTypes() ? call.WorldType : words.Prefix_World();
  const std::string& stageWord = call.HasTypes() ? call.StageType : words.Prefix_Stage();
  std::vector<std::string> parts;
  if (call.HasWorld()) parts.push_back(engine::Format("{0}_{1}", worldWord, call.WorldId));
  parts.push_back(engine::Format("{0}_{1}", stageWord, call.StageId));
  if (call.HasState()) parts.push_back(call.StateName);

  sdk::ProgressionStatus status = sdk::ProgressionStatus::Start;
  // Stays empty for starts and failures, so a completion with score 0 remains distinct from an
  // event without a score.
  std::optional<int32_t> score;
  if (call.Kind == EStageEventKind::Complete) {
    status = sdk::ProgressionStatus::Complete;
    score = call.Score;
  } else if (call.Kind == EStageEventKind::Fail) {
    status = sdk::ProgressionStatus::Fail;
  }
  Core::AppPorts::Progression().AddProgressionEvent(status, parts, score);
}

}  // namespace Velmorant::LaunchOps
