#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/world/audio/AudioSource.h"

namespace Velmorant::Core::Audio {

// The 3-D settings of one sound effect.
struct PlayOption3D {
  engine::Vector3 WorldPosition;
  float SpatialBlend = 0.0f;
  float DopplerLevel = 0.0f;
  int32_t Spread = 0;  // degrees
  engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
  float MinDistance = 0.0f;
  float MaxDistance = 0.0f;

  // Every field zero: "no option", which a play replaces with GenerateDefaultOption().
  static const PlayOption3D Empty;

  // At the origin, 2-D, Doppler level 1, no spread, logarithmic roll-off, distances 1 to 500.
  static PlayOption3D GenerateDefaultOption();

  // Positions closer than the square root of 1e-10, every other field exactly equal.
  friend bool operator==(const PlayOption3D& a, const PlayOption3D& b) {
    return a.WorldPosition == b.WorldPosition && a.SpatialBlend == b.SpatialBlend &&
           a.DopplerLevel == b.DopplerLevel && a.Spread == b.Spread && a.RolloffMode == b.RolloffMode &&
           a.MinDistance == b.MinDistance && a.MaxDistance == b.MaxDistance;
  }
};

}  // namespace Velmorant::Core::Audio
