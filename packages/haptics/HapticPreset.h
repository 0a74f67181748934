#pragma once

namespace haptics {

// The feedback patterns the device offers.
enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
};

}  // namespace haptics
