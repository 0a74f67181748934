/*
 * Runs actions gated by integer flags in the preferences, and builds keys that end in a level
 * number.
 */
#include "game/Systems/GameUtil.h"

#include "engine/core/Runtime.h"
#include "game/Systems/SaveSystem.h"

namespace Kestrolane {

void GameUtil::CheckAndExecute(std::string_view key, int32_t expectedValue,
                               const std::function<void()>& action) {
  if (!CheckValue(key, expectedValue)) return;
  if (action) action();
  // Makes the same check fail next time: expecting 0 stores 1, and expecting 1 or 5 stores 0. An
  // empty action still changes the flag.
  engine::Runtime::Current().Preferences().SetInt(key, expectedValue == 0 ? 1 : 0);
}

bool GameUtil::CheckValue(std::string_view key, int32_t expectedValue) {
  return engine::Runtime::Current().Preferences().GetInt(key, 0) == expectedValue;
}

std::string GameUtil::StoreKey(std::string_view key) {
  const SaveSystem* save = SaveSystem::Instance();
  const int32_t level = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  // At level 2, "Zone" becomes "Zone2".
  return std::string(key) + std::to_string(level);
}

}  // namespace Kestrolane
