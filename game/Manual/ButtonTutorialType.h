#pragma once

#include <array>

namespace Kestrolane {

// The buttons a hand hint points at ("SHOW_BUTTON_TUTORIAL").
enum class ButtonTutorialType { WorldMap = 0, WorldMapInside = 1, DailyQuest = 2 };

constexpr std::array<ButtonTutorialType, 3> EnumValues(ButtonTutorialType) {
  return {ButtonTutorialType::WorldMap, ButtonTutorialType::WorldMapInside, ButtonTutorialType::DailyQuest};
}

}  // namespace Kestrolane
