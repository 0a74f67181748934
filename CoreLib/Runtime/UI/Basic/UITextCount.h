#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Text.h"

namespace vn::corelib {

// A number counted from `from` to `to` over `duration` seconds of game time on a text, shown each
// frame as a whole number (truncated); the last value shown is `to`.
class UITextCount : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> textWrapper;

  // Stops a count still running, then shows `from` at once.
  void StartCount(int32_t from, int32_t to, float duration);
  void SetText(const std::string& v);

  template <class V>
  void VisitFields(V& v) {
    v("textWrapper", textWrapper);
  }

 private:
  engine::Routine Count(int32_t from, int32_t to, float duration);

  engine::RoutineHandle _counting;
};

}  // namespace vn::corelib
