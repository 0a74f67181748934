/*
 * Sends each stage call as one progression event with an environment, a stage and, for
 * completions, the score as text. The state name is not sent, so forms B and C of the same stage
 * give the same event.
 */
#include "framework/LaunchOps/Analytics/StageEventHandler_LiveOps.h"

#include <optional>
#include <string>

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::LaunchOps {

void StageEventHandler_LiveOps::Handle(const StageEventCall& call) {
  const auto& words = ActiveAnalyticsSettings().StageSettings();
  // Form D has types but no world, so testing HasTypes alone would put its empty WorldType before
  // the underscore; it takes the configured prefix with id 0 instead.
  const bool typedWorld = call.Form == EStageForm::E || call.Form == EStageForm::F;
  const std::string environment = engine::Format(
      "{0}_{1}", typedWorld ? call.WorldType : words.Prefix_World(), call.HasWorld() ? call.WorldId : 0);
  const std::string stage =
      engine::Format("{0}_{1}", call.HasTypes() ? call.StageType : words.Prefix_Stage(), call.StageId);

  sdk::LiveOpsProgressionStatus status = sdk::LiveOpsProgressionStatus::Started;
  std::optional<std::string> value;
  if (call.Kind == EStageEventKind::Complete) {
    status = sdk::LiveOpsProgressionStatus::Completed;
    value = std::to_string(call.Score);
  } else if (call.Kind == EStageEventKind::Fail) {
    status = sdk::LiveOpsProgressionStatus::Failed;
  }
  Core::AppPorts::LiveOps().SendProgressionEvent(status, environment, stage, value);
}

}  // namespace Velmorant::LaunchOps
