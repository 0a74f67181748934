/*
 * Declares the calls that report how a stage attempt begins and ends. Overload resolution alone
 * picks the parameter list, from the number and types of the arguments, so the same integers can
 * mean different things in different methods. An implementer has to override all eighteen
 * overloads, because each one is pure virtual.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// Stage start, completion and failure in six parameter lists: (stageId), (worldId, stageId),
// (worldId, stageId, stateName), (stageType, stageId), (worldType, worldId, stageType, stageId),
// (worldType, worldId, stageType, stageId, stateName); a completion adds a trailing score.
class IStageEventHandler : public IEventHandler {
 public:
  virtual void StartStage(int32_t stageId) = 0;
  // Two integers are world and stage here: StartStage(3, 12) is stage 12 of world 3.
  virtual void StartStage(int32_t worldId, int32_t stageId) = 0;
  virtual void StartStage(int32_t worldId, int32_t stageId, const std::string& stateName) = 0;
  virtual void StartStage(const std::string& stageType, int32_t stageId) = 0;
  virtual void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                          int32_t stageId) = 0;
  virtual void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                          int32_t stageId, const std::string& stateName) = 0;

  // Two integers are stage and score here, unlike in StartStage and FailStage: CompleteStage(3,
  // 12) is stage 3 with score 12. Naming the world takes a third integer, as in CompleteStage(1,
  // 3, 12).
  virtual void CompleteStage(int32_t stageId, int32_t score) = 0;
  virtual void CompleteStage(int32_t worldId, int32_t stageId, int32_t score) = 0;
  virtual void CompleteStage(int32_t worldId, int32_t stageId, const std::string& stateName,
                             int32_t score) = 0;
  virtual void CompleteStage(const std::string& stageType, int32_t stageId, int32_t score) = 0;
  virtual void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                             int32_t stageId, int32_t score) = 0;
  virtual void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                             int32_t stageId, const std::string& stateName, int32_t score) = 0;

  virtual void FailStage(int32_t stageId) = 0;
  // Reads its integers as StartStage does, world first; a failure carries no score.
  virtual void FailStage(int32_t worldId, int32_t stageId) = 0;
  virtual void FailStage(int32_t worldId, int32_t stageId, const std::string& stateName) = 0;
  virtual void FailStage(const std::string& stageType, int32_t stageId) = 0;
  virtual void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                         int32_t stageId) = 0;
  virtual void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                         int32_t stageId, const std::string& stateName) = 0;
};

}  // namespace Velmorant::LaunchOps
