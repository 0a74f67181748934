#pragma once

#include <string_view>

namespace Kestrolane {

// Effect ids: each the id of an object pool of effects.
struct FXName {
  static constexpr std::string_view RainbowConfetti = "FX_ConfettiRainbow";
  static constexpr std::string_view ConffettiStore = "FX_ConfettiStore";
  static constexpr std::string_view SmokePuff = "FX_SmokePuff";
  static constexpr std::string_view Upgrade = "FX_Upgrade";
  static constexpr std::string_view Upgrade_WorldMap = "FX_Upgrade_WorldMap";
};

}  // namespace Kestrolane
