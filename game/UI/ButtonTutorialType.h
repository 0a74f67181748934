#pragma once

#include <cstdint>

namespace Kestrolane {

// Which button a hand hint points at ("SHOW_BUTTON_TUTORIAL", "HIDE_BUTTON_TUTORIAL").
enum class ButtonTutorialType : int32_t { WorldMap = 0, WorldMapInside = 1, DailyQuest = 2 };

}  // namespace Kestrolane
