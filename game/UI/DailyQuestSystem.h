#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

struct DailyQuestConfig;
class PanelQuest;

// The day's five quests, drawn every 24 h from the configured pool and kept in the key-value store:
// counters all over the game report progress by quest name, a completed quest is claimed in its
// panel row for money, and claiming all of them unlocks 3 gems once per day. Kept across scene
// loads; the first live instance wins and a copy destroys its object.
class DailyQuestSystem : public engine::Behaviour {
 public:
  // One configuration row of the pool.
  struct DailyQuestData {
    std::string questName;
    std::string description;
    int32_t requiredMin = 0;
    int32_t requiredMax = 0;
    int32_t rewardMin = 0;
    int32_t reward = 0;

    template <class V>
    void VisitFields(V& v) {
      v("questName", questName);
      v("description", description);
      v("requiredMin", requiredMin);
      v("requiredMax", requiredMax);
      v("rewardMin", rewardMin);
      v("reward", reward);
    }
  };

  // The day's state of one quest.
  struct DailyQuestState {
    std::string questName;
    bool isCompleted = false;
    int32_t currentProgress = 0;
    int32_t requireAmount = 0;
    bool isClaimed = false;
    int32_t reward = 0;
  };

  // The record under "SavedDailyQuests".
  struct QuestList {
    std::vector<std::string> questNames;
    int32_t requireAmount = 0;

    template <class V>
    void VisitFields(V& v) {
      v("questNames", questNames);
      v("requireAmount", requireAmount);
    }
  };

  static constexpr std::string_view LastResetKey = "LastResetTime";
  static constexpr std::string_view SavedQuestsKey = "SavedDailyQuests";
  static constexpr std::string_view ClaimedAllReward = "ClaimedAllReward";
  static constexpr int32_t ResetTimeInHours = 24;
  static constexpr int32_t NumberOfQuestsToGenerate = 5;
  static constexpr int32_t RewardForCompletingAllQuests = 3;

  static DailyQuestSystem* instance();

  // The progress hook: counts `amount` for the quest of that name once the quest button's hint was
  // shown in a live store scene; nothing otherwise or for a name without a configuration row.
  void AddAmountDailyQuest(std::string_view questName, int32_t amount);
  void PlayerPerformTask(const DailyQuestData& row, int32_t amount) { ProgressDailyQuest(row, amount); }
  void ProgressDailyQuest(const DailyQuestData& row, int32_t amount);
  void CompleteDailyQuest(const DailyQuestData& row);

  void ShowPanel();
  void HidePanel();
  bool CheckIfAllQuestsClaimed() const;
  void ClaimRewardsMoney();
  void ClaimDiamond(int32_t value);
  DailyQuestState* GetQuestState(const DailyQuestData& row);
  void SaveClaimedStatus(const DailyQuestState& state);
  // The first configuration row named `questName`, or null.
  const DailyQuestData* GetDailyQuestDataByName(std::string_view questName) const;

  void InitializeDailyQuests();
  bool IsTimeToReset();
  void ResetDailyQuests();
  void LoadProgress();
  void SaveProgress();
  void DisplayDailyQuests();
  void UpdateTaskCountText();
  void UpdateBtnClaim();
  // "{0:D2}h{1:D2}m" of the time left until the next draw, never below 0.
  void UpdateTimeRemainingText();

  // The rounding step of a range: 100 when max − min divides by 100, else 10 when by 10, else 1.
  static int32_t CalculateStep(int32_t min, int32_t max);
  // A drawn value `v` rounded to the range's step (halves to even) and clamped to [min, max].
  static int32_t RoundToStep(int32_t v, int32_t min, int32_t max);
  // A uniform draw in [min, max] rounded by RoundToStep.
  static int32_t GetRoundedRandomValue(int32_t min, int32_t max);
  static int32_t GetRandomReward(int32_t min, int32_t max) { return GetRoundedRandomValue(min, max); }

  int32_t MaxDailyQuests = 0;
  std::vector<DailyQuestState> dailyQuests;
  // Unix seconds (UTC) of the next draw.
  int64_t resetTime = 0;

  engine::Event<int32_t /*completed, not claimed*/> OnCompletedQuestCountChanged;
  engine::Event<> OnPanelHided;

  // Editor fields.
  engine::Ref<engine::GameObject> _panel;
  std::shared_ptr<const DailyQuestConfig> dailyQuestConfig;
  engine::Ref<engine::ui::Text> taskCountText;
  std::vector<engine::Ref<engine::GameObject>> _allImageReward;
  engine::Ref<engine::ui::Text> timeRemainingText;
  std::vector<engine::Ref<PanelQuest>> panelQuests;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnClaimDiamond;
  engine::ui::Sprite _spriteActive;
  engine::ui::Sprite _spriteInactive;

  template <class V>
  void VisitFields(V& v) {
    v("_panel", _panel);
    v("dailyQuestConfig", dailyQuestConfig);
    v("taskCountText", taskCountText);
    v("_allImageReward", _allImageReward);
    v("timeRemainingText", timeRemainingText);
    v("panelQuests", panelQuests);
    v("btnClose", btnClose);
    v("btnClaimDiamond", btnClaimDiamond);
    v("_spriteActive", _spriteActive);
    v("_spriteInactive", _spriteInactive);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsInstance() const;
  engine::Routine RefreshRoutine();
  const std::vector<DailyQuestData>& Rows() const;
  int32_t ClaimedCount() const;
  void OnClickClaimDiamond() { ClaimDiamond(RewardForCompletingAllQuests); }
};

}  // namespace Kestrolane
