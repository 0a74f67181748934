/*
 * Defines the default-constructed option that stands for "none given" and the usable defaults,
 * whose MinDistance of 1 keeps them from comparing equal to it.
 */
#include "framework/Core/Audio/PlayOption3D.h"

namespace Velmorant::Core::Audio {

const PlayOption3D PlayOption3D::Empty{};

PlayOption3D PlayOption3D::GenerateDefaultOption() {
  PlayOption3D option;
  option.WorldPosition = engine::Vector3::Zero();
  option.SpatialBlend = 0.0f;
  option.DopplerLevel = 1.0f;
  option.Spread = 0;
  option.RolloffMode = engine::AudioRolloffMode::Logarithmic;
  option.MinDistance = 1.0f;
  option.MaxDistance = 500.0f;
  return option;
}

}  // namespace Velmorant::Core::Audio
