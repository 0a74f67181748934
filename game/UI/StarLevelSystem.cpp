/*
 * Counts the current store's stars, turns them into a level and passes due rewards to
 * ScreenLevelUp. Start() loads count and thresholds, draws the bar and schedules a first check.
 * Each OpenZone() leads to InternalOpen(), either directly, after a wait for the player, or
 * through the queue that TriggerQueueStar() drains; InternalOpen() adds and saves the stars and
 * schedules CheckLevelUp(). A level waits for the threshold at index level - 1, a rule shared by
 * LevelAtStart(), UpdateUI() and CheckLevelUp() that has to change in all three together.
 */
#include "game/UI/StarLevelSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/UIManager.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

struct StarLevelSystemStatics {
  engine::Ref<StarLevelSystem> instance;
};

StarLevelSystemStatics& Statics() {
  return engine::Runtime::Current().Statics<StarLevelSystemStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

// Takes 64 bits so that callers can pass level - 1 or a negative store index as it is; the sign is
// tested before the cast to unsigned.
bool IsIndex(int64_t index, size_t size) {
  return index >= 0 && static_cast<uint64_t>(index) < size;
}

constexpr float kFillDuration = 0.2f;
constexpr float kCheckDelay = 1.0f;
constexpr int32_t kFirstCheckFrames = 2;
constexpr int32_t kPlayerPollInterval = 2;

}  // namespace

StarLevelSystem* StarLevelSystem::instance() {
  return Statics().instance.Get();
}

int32_t StarLevelSystem::LevelAtStart(const std::vector<int32_t>& thresholds, int32_t stars) {
  int32_t level = 1;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    // With thresholds 10, 25 and 45, 30 stars reach indices 0 and 1, which gives level 1 + 2 = 3,
    // the level that waits for index 2.
    if (stars >= thresholds[i]) level = static_cast<int32_t>(i) + 2;
  }
  return level;
}

void StarLevelSystem::Awake() {
  // The first instance keeps the slot. OnDestroy() clears it only for its owner, so destroying a
  // second instance leaves the first one registered.
  if (!Statics().instance) Statics().instance = engine::Ref<StarLevelSystem>(this);
}

void StarLevelSystem::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void StarLevelSystem::OnDisable() {
  if (engine::ui::Button* button = btnIconStar.Get()) button->OnClick.RemoveAllListeners();
}

void StarLevelSystem::Start() {
  if (!InitLevelData()) GetLog().Warning("Cannot init current level data");
  FindPlayer();
  UpdateUI();
  // This check also offers a reward that was reached earlier but is still missing from the claimed
  // list.
  KAsync::DelayCall(engine::Action<>(engine::Ref<StarLevelSystem>(this), &StarLevelSystem::CheckLevelUp),
                    kFirstCheckFrames);
}

bool StarLevelSystem::FindPlayer() {
  if (!_player) {
    ScriptablePlayer* playerRef = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef");
    if (playerRef != nullptr) _player = playerRef->Value();
  }
  return static_cast<bool>(_player);
}

bool StarLevelSystem::InitLevelData() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) {
    _levelStarRequirements = {0};
    return false;
  }
  _saveSystem = engine::Ref<SaveSystem>(save);
  _levelGame = save->LevelGame;
  _levelStarRequirements = save->GetArrayStarRequirements();
  if (_levelGame < 0) return false;

  // A reference into the save data, so the padding below grows the saved list itself: for store 3
  // and a list of 2 entries, two zeros are added and index 3 becomes valid.
  std::vector<int32_t>& stars = save->Data.StartLevelData;
  while (stars.size() <= static_cast<size_t>(_levelGame)) stars.push_back(0);
  currentStars = stars[static_cast<size_t>(_levelGame)];

  // The level rests on the thresholds alone, so it is set even when a reward table is missing.
  currentLevel = LevelAtStart(_levelStarRequirements, currentStars);

  const StarLevel* table = StoreStarLevel();
  ScriptableListInt* claimed = ClaimedList();
  if (table == nullptr || claimed == nullptr) return false;
  // Stars with an empty claimed list count as earlier progress: at 30 stars and reward thresholds
  // 10, 25 and 45, the list starts as 10 and 25, so those two are not offered.
  if (currentStars > 0 && claimed->Value().list.empty()) {
    std::vector<int32_t> passed;
    for (int32_t threshold : table->StarRewardRequire) {
      if (currentStars >= threshold) passed.push_back(threshold);
    }
    if (!passed.empty()) {
      claimed->InitDefaultValue(std::move(passed));
      claimed->Save();
    }
  }
  return true;
}

const StarLevel* StarLevelSystem::StoreStarLevel() const {
  const SaveSystem* save = _saveSystem.Get();
  if (save == nullptr || !save->StarLevelConfig) return nullptr;
  const std::vector<StarLevel>& levels = save->StarLevelConfig->StarLevels;
  // Points into the config's own vector, so it must not be kept across a change of that vector.
  return IsIndex(_levelGame, levels.size()) ? &levels[static_cast<size_t>(_levelGame)] : nullptr;
}

ScriptableListInt* StarLevelSystem::ClaimedList() const {
  if (!IsIndex(_levelGame, listPlayerLevelUpReward.size())) return nullptr;
  return listPlayerLevelUpReward[static_cast<size_t>(_levelGame)].Get();
}

void StarLevelSystem::UpdateUI() {
  if (engine::ui::Text* text = levelText.Get()) text->SetText(std::to_string(currentLevel));
  std::string stars = "MAX";
  float fill = 1.0f;
  const int64_t next = static_cast<int64_t>(currentLevel) - 1;
  if (IsIndex(next, _levelStarRequirements.size())) {
    const int32_t required = _levelStarRequirements[static_cast<size_t>(next)];
    // At level 3 with 30 stars and a threshold of 45 the label reads "30 / 45" and the bar goes to
    // about 0.67. Past the last threshold the defaults "MAX" and 1 stay.
    if (currentStars < required) stars = engine::Format("{0} / {1}", currentStars, required);
    // A zero threshold (a table without levels) counts as full.
    fill = required > 0 ? static_cast<float>(currentStars) / static_cast<float>(required) : 1.0f;
  }
  if (engine::ui::Text* text = starText.Get()) text->SetText(stars);
  if (engine::ui::Image* image = imageFill.Get()) {
    // The tween outlives this call, so its callbacks hold a Ref and check it at each step.
    engine::Ref<engine::ui::Image> target(image);
    tween::To([target] { return target ? target->FillAmount() : 0.0f; },
              [target](float amount) {
                if (engine::ui::Image* fillImage = target.Get()) fillImage->SetFillAmount(amount);
              },
              fill, kFillDuration, image);
  }
}

void StarLevelSystem::OpenZone(bool delay) {
  engine::Action<> gain(engine::Ref<StarLevelSystem>(this), &StarLevelSystem::InternalOpen);
  if (delay) {
    _delayActions.push_back(std::move(gain));
  } else if (HasPlayer()) {
    InternalOpen();
  } else {
    const engine::Ref<StarLevelSystem> self(this);
    KAsync::WaitUntil(
        [self] {
          StarLevelSystem* system = self.Get();
          // FindPlayer() repeats the lookup at each poll. A destroyed system also ends the wait,
          // which would otherwise have nothing left to satisfy it.
          return system == nullptr || system->FindPlayer();
        },
        std::move(gain), kPlayerPollInterval, engine::Runtime::Current().Guids().NewGuid());
  }
}

void StarLevelSystem::TriggerQueueStar() {
  if (_delayActions.empty()) return;
  // The gain is moved out and removed before it runs, so the queue is already consistent if the
  // gain reaches it again. Three queued zones need three calls.
  engine::Action<> gain = std::move(_delayActions.front());
  _delayActions.pop_front();
  gain();
}

void StarLevelSystem::InternalOpen() {
  currentStars += kStarsPerZone;
  vn::corelib::KEvent::Dispatch(TRIGGER_STARS_FX);
  // Runs on unscaled time, so a paused or slowed time scale does not hold up the check.
  tween::DelayedCall(kCheckDelay,
                     engine::Action<>(engine::Ref<StarLevelSystem>(this), &StarLevelSystem::CheckLevelUp))
      .SetUnscaled();
  if (SaveSystem* save = _saveSystem.Get()) save->SaveStarLevel(currentStars);
}

void StarLevelSystem::CheckLevelUp() {
  const int64_t next = static_cast<int64_t>(currentLevel) - 1;
  if (!IsIndex(next, _levelStarRequirements.size())) return;
  // One level per check: at level 1 with thresholds 10 and 25, 30 stars give level 2 now and level
  // 3 at a later check.
  if (currentStars >= _levelStarRequirements[static_cast<size_t>(next)]) ++currentLevel;
  UpdateUI();

  const StarLevel* table = StoreStarLevel();
  ScriptableListInt* claimed = ClaimedList();
  if (table != nullptr && claimed != nullptr) {
    const std::vector<int32_t>& claimedStars = claimed->Value().list;
    for (size_t i = 0; i < table->StarRewardRequire.size(); ++i) {
      const int32_t threshold = table->StarRewardRequire[i];
      if (currentStars < threshold || i >= table->StarRewardDatas.size()) continue;
      // ScreenLevelUp::ClaimReward() writes the threshold to its own listPlayerLevelUpReward, so
      // both fields must refer to the same lists in the same order; otherwise a claimed reward
      // would be offered again.
      if (std::find(claimedStars.begin(), claimedStars.end(), threshold) != claimedStars.end()) continue;
      const StarRewardData& data = table->StarRewardDatas[i];
      UIManager* ui = UIManager::Instance();
      if (ScreenLevelUp* screen = ui != nullptr ? ui->screenLevelUp.Get() : nullptr) {
        screen->LoadData(currentLevel, _levelGame, threshold, data.Value, data.TypeReward, data.itemLevelUps);
        // Returns with the camera still held; the screen releases it when the reward is claimed.
        return;
      }
      // Without a screen the reward cannot be claimed; the tutorial must not wait for it.
      GetLog().Error("StarLevelSystem: no level-up screen to offer the reward of " +
                     std::to_string(threshold) + " stars");
      break;
    }
  }
  if (Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->SetHoldCameraMove(false);
  }
}

}  // namespace Kestrolane
