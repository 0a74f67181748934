#pragma once

#include <cstdint>
#include <string>

namespace Velmorant::LaunchOps {

enum class EStageEventKind { Start, Complete, Fail };

// The parameter lists of a stage event, A to F (see IStageEventHandler). Forms A to C carry no type
// texts, forms A and D no world id; only C and F carry a state name.
enum class EStageForm { A, B, C, D, E, F };

struct StageEventCall {
  EStageEventKind Kind = EStageEventKind::Start;
  EStageForm Form = EStageForm::A;
  std::string WorldType;
  int32_t WorldId = 0;
  std::string StageType;
  int32_t StageId = 0;
  std::string StateName;
  int32_t Score = 0;  // completions only

  bool HasWorld() const {
    return Form == EStageForm::B || Form == EStageForm::C || Form == EStageForm::E || Form == EStageForm::F;
  }
  bool HasTypes() const { return Form == EStageForm::D || Form == EStageForm::E || Form == EStageForm::F; }
  bool HasState() const { return Form == EStageForm::C || Form == EStageForm::F; }
};

}  // namespace Velmorant::LaunchOps
