#pragma once

#include <cstdint>
#include <vector>

#include "packages/haptics/HapticPreset.h"

namespace haptics {

// The device's haptic feedback. This machine has no motor: each play is recorded with the time it
// happened, for tests and headless runs to read back.
class Haptics {
 public:
  struct Play {
    HapticPreset preset;
    double time;    // scaled seconds since start-up
    int64_t frame;  // the frame it was played in
  };

  // The live runtime's haptics.
  static Haptics& Current();

  void PlayPreset(HapticPreset preset);

  const std::vector<Play>& Plays() const { return _plays; }
  void ClearPlays() { _plays.clear(); }

 private:
  std::vector<Play> _plays;
};

}  // namespace haptics
