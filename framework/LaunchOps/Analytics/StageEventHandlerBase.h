/*
 * Folds the stage interface into a single virtual method. Each public overload tags its arguments
 * with a kind and a form, builds a StageEventCall and passes it to Handle, which a concrete
 * handler implements. The overloads are final, so a subclass tells parameter lists apart only
 * through Kind and Form. Members that a form does not carry hold an empty text or 0, so a handler
 * should ask HasWorld, HasTypes or HasState before it relies on them.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/LaunchOps/Analytics/IStageEventHandler.h"
#include "framework/LaunchOps/Analytics/StageEventCall.h"

namespace Velmorant::LaunchOps {

// A stage handler that takes each of the eighteen operations as one StageEventCall.
class StageEventHandlerBase : public IStageEventHandler {
 public:
  // Each {} becomes an empty string and the 0 a world id that HasWorld reports as absent:
  // StartStage(5) gives Start, form A, StageId 5.
  void StartStage(int32_t stageId) final {
    Handle(Call(EStageEventKind::Start, EStageForm::A, {}, 0, {}, stageId));
  }
  // Form, not WorldId, tells whether there is a world, so world 0 in form B stays distinct from
  // the unused 0 of form A.
  void StartStage(int32_t worldId, int32_t stageId) final {
    Handle(Call(EStageEventKind::Start, EStageForm::B, {}, worldId, {}, stageId));
  }
  void StartStage(int32_t worldId, int32_t stageId, const std::string& stateName) final {
    Handle(Call(EStageEventKind::Start, EStageForm::C, {}, worldId, {}, stageId, stateName));
  }
  // Form D makes HasTypes true while WorldType stays empty, so code that reads WorldType must
  // check HasWorld as well.
  void StartStage(const std::string& stageType, int32_t stageId) final {
    Handle(Call(EStageEventKind::Start, EStageForm::D, {}, 0, stageType, stageId));
  }
  void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                  int32_t stageId) final {
    Handle(Call(EStageEventKind::Start, EStageForm::E, worldType, worldId, stageType, stageId));
  }
  void StartStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                  int32_t stageId, const std::string& stateName) final {
    Handle(Call(EStageEventKind::Start, EStageForm::F, worldType, worldId, stageType, stageId, stateName));
  }

  // The {} before the score is the empty state name: Call takes the score last, so a score cannot
  // be given without a value for the name.
  void CompleteStage(int32_t stageId, int32_t score) final {
    Handle(Call(EStageEventKind::Complete, EStageForm::A, {}, 0, {}, stageId, {}, score));
  }
  // CompleteStage(2, 5, 300) becomes Complete, form B, WorldId 2, StageId 5, Score 300.
  void CompleteStage(int32_t worldId, int32_t stageId, int32_t score) final {
    Handle(Call(EStageEventKind::Complete, EStageForm::B, {}, worldId, {}, stageId, {}, score));
  }
  void CompleteStage(int32_t worldId, int32_t stageId, const std::string& stateName, int32_t score) final {
    Handle(Call(EStageEventKind::Complete, EStageForm::C, {}, worldId, {}, stageId, stateName, score));
  }
  void CompleteStage(const std::string& stageType, int32_t stageId, int32_t score) final {
    Handle(Call(EStageEventKind::Complete, EStageForm::D, {}, 0, stageType, stageId, {}, score));
  }
  void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                     int32_t stageId, int32_t score) final {
    Handle(Call(EStageEventKind::Complete, EStageForm::E, worldType, worldId, stageType, stageId, {}, score));
  }
  void CompleteStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                     int32_t stageId, const std::string& stateName, int32_t score) final {
    // Built by aggregate initialization instead of through Call, so the values must follow the
    // declaration order of the members of StageEventCall; reordering or inserting a member there
    // changes what this line means.
    Handle(
        {EStageEventKind::Complete, EStageForm::F, worldType, worldId, stageType, stageId, stateName, score});
  }

  void FailStage(int32_t stageId) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::A, {}, 0, {}, stageId));
  }
  void FailStage(int32_t worldId, int32_t stageId) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::B, {}, worldId, {}, stageId));
  }
  void FailStage(int32_t worldId, int32_t stageId, const std::string& stateName) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::C, {}, worldId, {}, stageId, stateName));
  }
  void FailStage(const std::string& stageType, int32_t stageId) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::D, {}, 0, stageType, stageId));
  }
  void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType,
                 int32_t stageId) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::E, worldType, worldId, stageType, stageId));
  }
  void FailStage(const std::string& worldType, int32_t worldId, const std::string& stageType, int32_t stageId,
                 const std::string& stateName) final {
    Handle(Call(EStageEventKind::Fail, EStageForm::F, worldType, worldId, stageType, stageId, stateName));
  }

 protected:
  // The call is a temporary that ends once Handle returns, so an implementation must copy what it
  // wants to keep, as the app-analytics handler does with the stage last started.
  virtual void Handle(const StageEventCall& call) = 0;

 private:
  // Takes the texts by value and moves them into the result, so a caller's string is copied once
  // on the way in and not again.
  static StageEventCall Call(EStageEventKind kind, EStageForm form, std::string worldType, int32_t worldId,
                             std::string stageType, int32_t stageId, std::string stateName = {},
                             int32_t score = 0) {
    StageEventCall call;
    call.Kind = kind;
    call.Form = form;
    call.WorldType = std::move(worldType);
    call.WorldId = worldId;
    call.StageType = std::move(stageType);
    call.StageId = stageId;
    call.StateName = std::move(stateName);
    call.Score = score;
    return call;
  }
};

}  // namespace Velmorant::LaunchOps
