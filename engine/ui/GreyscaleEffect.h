#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// A look over the graphics of its object: greyed out or as drawn.
class GreyscaleEffect : public Behaviour {
 public:
  enum class Mode : int32_t { None = 0, Grayscale = 1 };

  Mode EffectMode() const { return _mode; }
  void SetEffectMode(Mode mode) { _mode = mode; }

 private:
  Mode _mode = Mode::None;
};

}  // namespace engine::ui
