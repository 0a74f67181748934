/*
 * Takes a stage start, completion or failure in one of six parameter lists and passes it, through
 * Forward, to the matching overload of IStageEventHandler. Nothing is checked, converted or stored
 * in these methods; what an event means is left to the handlers that the protected overrides
 * install. The overloads here, in the interface and in StageEventHandlerBase mirror each other, so
 * a new parameter list has to be added to all three.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IStageEventHandler.h"

namespace Velmorant::LaunchOps {

// Stage events: game stats, app analytics, attribution, the stage funnel (when the settings switch it on),
// live-ops.
class StageEventDelegator : public EventDelegator<IStageEventHandler> {
 public:
  // The lambda holds its arguments by reference, here and in the methods below, so it is valid
  // only while this call runs.
  void StartStage(int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.StartStage(stageId); });
  }
  // World first, then stage: StartStage(2, 5) is stage 5 of world 2. Both are int32_t, so swapped
  // arguments still compile.
  void StartStage(int32_t worldId, int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.StartStage(worldId, stageId); });
  }
  void StartStage(int32_t worldId, int32_t stageId, const std::string& stateName) {
    Forward([&](IStageEventHandler& handler) { handler.StartStage(worldId, stageId, stateName); });
  }
  // A stage type without a world; to give a world as well, the caller must use the longer
  // overload, which also asks for a world type.
  void StartStage(const std::string& stageType, int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.StartStage(stageType, stageId); });
  }
  void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                  int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.StartStage(worldType, worldId, stageType, stageId); });
  }
  void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                  int32_t stageId, const std::string& stateName) {
    Forward([&](IStageEventHandler& handler) {
      handler.StartStage(worldType, worldId, stageType, stageId, stateName);
    });
  }
  // Two integers mean stage and score here, while in StartStage and FailStage they mean world and
  // stage: CompleteStage(2, 5) is stage 2 with score 5, not stage 5 of world 2.
  void CompleteStage(int32_t stageId, int32_t score) {
    Forward([&](IStageEventHandler& handler) { handler.CompleteStage(stageId, score); });
  }
  void CompleteStage(int32_t worldId, int32_t stageId, int32_t score) {
    Forward([&](IStageEventHandler& handler) { handler.CompleteStage(worldId, stageId, score); });
  }
  // The score stays last in each completion overload, after the state name where there is one.
  void CompleteStage(int32_t worldId, int32_t stageId, const std::string& stateName, int32_t score) {
    Forward([&](IStageEventHandler& handler) { handler.CompleteStage(worldId, stageId, stateName, score); });
  }
  void CompleteStage(const std::string& stageType, int32_t stageId, int32_t score) {
    Forward([&](IStageEventHandler& handler) { handler.CompleteStage(stageType, stageId, score); });
  }
  void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                     int32_t stageId, int32_t score) {
    Forward([&](IStageEventHandler& handler) {
      handler.CompleteStage(worldType, worldId, stageType, stageId, score);
    });
  }
  void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                     int32_t stageId, const std::string& stateName, int32_t score) {
    Forward([&](IStageEventHandler& handler) {
      handler.CompleteStage(worldType, worldId, stageType, stageId, stateName, score);
    });
  }
  void FailStage(int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.FailStage(stageId); });
  }
  // A failure takes no score, so two integers are world and stage again: FailStage(2, 5) fails
  // stage 5 of world 2.
  void FailStage(int32_t worldId, int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.FailStage(worldId, stageId); });
  }
  void FailStage(int32_t worldId, int32_t stageId, const std::string& stateName) {
    Forward([&](IStageEventHandler& handler) { handler.FailStage(worldId, stageId, stateName); });
  }
  void FailStage(const std::string& stageType, int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.FailStage(stageType, stageId); });
  }
  void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                 int32_t stageId) {
    Forward([&](IStageEventHandler& handler) { handler.FailStage(worldType, worldId, stageType, stageId); });
  }
  void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType, int32_t stageId,
                 const std::string& stateName) {
    Forward([&](IStageEventHandler& handler) {
      handler.FailStage(worldType, worldId, stageType, stageId, stateName);
    });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddAttribution() override;
  // Reads the settings when it is called, so they must be in place by then for their switch to
  // count.
  void TryAddFunnel() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps
