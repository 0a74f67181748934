#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// A look over the graphics of its object: greyed out or as drawn.
class GreyscaleEffect : public Behaviour {
 public:
  enum class Mode : int32_t { None = 0, Grayscale = 1 };
  friend constexpr std::array<Mode, 2> EnumValues(Mode) { return {Mode::None, Mode::Grayscale}; }

  Mode EffectMode() const { return _mode; }
  void SetEffectMode(Mode mode) { _mode = mode; }

  template <class V>
  void VisitFields(V& v) {
    v("effectMode", _mode);
  }

 private:
  Mode _mode = Mode::None;
};

}  // namespace engine::ui
