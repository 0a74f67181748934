/*
 * Appends each preset, stamped with the current scaled time and frame, to a per-runtime list that
 * grows until ClearPlays.
 */
#include "packages/haptics/Haptics.h"

#include "engine/core/Runtime.h"

namespace haptics {

Haptics& Haptics::Current() {
  return engine::Runtime::Current().Statics<Haptics>();
}

void Haptics::PlayPreset(HapticPreset preset) {
  const engine::Time& time = engine::Runtime::Current().GetTime();
  _plays.push_back({preset, time.ScaledTimeExact(), time.FrameCount()});
}

}  // namespace haptics
