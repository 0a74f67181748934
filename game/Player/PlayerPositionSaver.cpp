/*
 * Stores the figure's position as text in the preferences and puts it back when the scene starts.
 * Start fixes currentLevelIndex from the active scene and later saves use that index, so a save
 * while the scene is torn down still goes to the key the position was loaded from. Loading another
 * index redirects later saves to that scene as well.
 */
#include "game/Player/PlayerPositionSaver.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/services/text/NumberParse.h"
#include "engine/services/text/NumberText.h"

namespace Kestrolane {

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are kept: "1,,2" gives
// "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  while (true) {
    const size_t comma = text.find(',', begin);
    parts.push_back(
        text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
    if (comma == std::string_view::npos) return parts;
    begin = comma + 1;
  }
}

}  // namespace

void PlayerPositionSaver::Start() {
  currentLevelIndex = engine::Runtime::Current().Scenes().ActiveScene().BuildIndex();
  GetTransform().SetLocalPosition(LoadPlayerPosition(currentLevelIndex));
}

std::string PlayerPositionSaver::GetPlayerPrefsKey(int32_t levelIndex) {
  return "PlayerPosition_Level_" + std::to_string(levelIndex);
}

engine::Vector3 PlayerPositionSaver::LoadPlayerPosition(int32_t levelIndex) {
  currentLevelIndex = levelIndex;
  const std::string key = GetPlayerPrefsKey(levelIndex);
  const std::string text = engine::Runtime::Current().Preferences().GetString(key);
  const std::vector<std::string_view> parts = SplitAtCommas(text);
  // A text without exactly two commas, such as an empty one, gives zero without a warning; the
  // warning below is for three parts that are not all numbers.
  if (parts.size() != 3) return engine::Vector3::Zero();
  const std::optional<float> x = engine::ParseFloat(parts[0]);
  const std::optional<float> y = engine::ParseFloat(parts[1]);
  const std::optional<float> z = engine::ParseFloat(parts[2]);
  if (!x || !y || !z) {
    engine::Runtime::Current().GetLog().Warning("PlayerPositionSaver: " + key + " holds no position: \"" +
                                                text + "\"; the figure starts at zero");
    return engine::Vector3::Zero();
  }
  return {*x, *y, *z};
}

void PlayerPositionSaver::SavePlayerPosition() {
  const engine::Vector3 position = GetTransform().Position();
  engine::Runtime::Current().Preferences().SetString(GetPlayerPrefsKey(currentLevelIndex),
                                                     engine::ShortestText(position.x) + "," +
                                                         engine::ShortestText(position.y) + "," +
                                                         engine::ShortestText(position.z));
}

void PlayerPositionSaver::OnApplicationPause(bool paused) {
  // The save happens on entering the pause, because a mobile system may end a paused app without a
  // quit call.
  if (paused) SavePlayerPosition();
}

void PlayerPositionSaver::OnApplicationQuit() {
  SavePlayerPosition();
}

void PlayerPositionSaver::OnDestroy() {
  SavePlayerPosition();
}

}  // namespace Kestrolane
