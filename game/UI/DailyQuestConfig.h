#pragma once

#include <vector>

#include "game/UI/DailyQuestSystem.h"

namespace Kestrolane {

// The configured pool of daily quests.
struct DailyQuestConfig {
  std::vector<DailyQuestSystem::DailyQuestData> dailyQuestDatas;

  template <class V>
  void VisitFields(V& v) {
    v("dailyQuestDatas", dailyQuestDatas);
  }
};

}  // namespace Kestrolane
