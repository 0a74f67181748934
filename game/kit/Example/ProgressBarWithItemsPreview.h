#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/kit/UI/ProgressBarWithItems.h"

namespace Kestrolane::Example {

// Steps its level bar from 1 to 5 every 0.3 s; after 5 the count starts over without a redraw, so
// 5 shows for one step more before 1 follows.
class ProgressBarWithItemsPreview : public engine::Behaviour {
 public:
  static constexpr int32_t kMaximum = 5;
  static constexpr float kStep = 0.3f;

  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Start() override;

 private:
  engine::Routine Step();

  engine::Ref<ProgressBarWithItems> _progressBar;
};

}  // namespace Kestrolane::Example
