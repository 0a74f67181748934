#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/StoreV2/ScriptableListInt.h"

namespace Kestrolane {

class Player;
class SaveSystem;
struct StarLevel;

// The store's star count and level. Every bought zone adds 3 stars (saved at once); a check 1 s
// later raises the level by at most one threshold of the store's level table, redraws the bar and
// offers the first reward threshold reached that is not yet claimed.
class StarLevelSystem : public engine::Behaviour {
 public:
  // Event-bus id raised for each zone's stars.
  static constexpr const char* TRIGGER_STARS_FX = "TRIGGER_STARS_FX";
  // Stars one bought zone adds.
  static constexpr int32_t kStarsPerZone = 3;

  // The scene's star system, from its creation until it is destroyed.
  static StarLevelSystem* instance();

  // Adds the stars of one bought zone: with `delay` they wait for TriggerQueueStar(); otherwise at
  // once, or as soon as the player figure is known.
  void OpenZone(bool delay);
  // Runs the oldest queued star gain, if any.
  void TriggerQueueStar();
  // Raises the level by one when the next threshold is reached, redraws the bar and offers the
  // first reward due (or releases the tutorial's camera hold when none is).
  void CheckLevelUp();
  void UpdateUI();

  // The level a store with these thresholds has at `stars`: 2 + the highest index whose threshold
  // is reached, 1 when none is.
  static int32_t LevelAtStart(const std::vector<int32_t>& thresholds, int32_t stars);

  size_t QueuedStarGains() const { return _delayActions.size(); }
  const std::vector<int32_t>& LevelStarRequirements() const { return _levelStarRequirements; }

  int32_t currentStars = 0;
  int32_t currentLevel = 1;

  // Editor fields.
  std::vector<engine::AssetHandle<ScriptableListInt>> listPlayerLevelUpReward;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> starText;
  engine::Ref<engine::ui::Image> imageFill;
  engine::Ref<engine::ui::Button> btnIconStar;
  engine::Ref<engine::Camera> _mainCam;

  template <class V>
  void VisitFields(V& v) {
    v("listPlayerLevelUpReward", listPlayerLevelUpReward);
    v("levelText", levelText);
    v("starText", starText);
    v("imageFill", imageFill);
    v("btnIconStar", btnIconStar);
    v("_mainCam", _mainCam);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The star gain of one zone.
  void InternalOpen();
  bool HasPlayer() const { return static_cast<bool>(_player); }
  // The player figure of "SO_PlayerRef", looked up again while it is not known (a gain waiting for
  // the figure is not lost when the figure comes after this system's start).
  bool FindPlayer();
  // Loads the count, marks thresholds passed before the claimed list existed and sets the level;
  // false at the first table or list that does not reach the store index.
  bool InitLevelData();
  // This store's level and reward table, or null.
  const StarLevel* StoreStarLevel() const;
  // This store's claimed reward list, or null.
  ScriptableListInt* ClaimedList() const;

  std::vector<int32_t> _levelStarRequirements;
  engine::Ref<Player> _player;
  engine::Ref<SaveSystem> _saveSystem;
  int32_t _levelGame = 0;
  std::deque<engine::Action<>> _delayActions;
};

}  // namespace Kestrolane
