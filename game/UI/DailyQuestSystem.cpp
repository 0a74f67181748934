#include "game/UI/DailyQuestSystem.h"

#include <algorithm>
#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/json/JsonRecord.h"
#include "engine/services/text/Format.h"
#include "engine/services/text/Rounding.h"
#include "game/Manager/AudioManager.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/PanelQuest.h"

namespace Kestrolane {

namespace {

struct DailyQuestSystemStatics {
  engine::Ref<DailyQuestSystem> instance;
};

DailyQuestSystemStatics& Statics() {
  return engine::Runtime::Current().Statics<DailyQuestSystemStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

engine::KeyValueStore& Preferences() {
  return engine::Runtime::Current().Preferences();
}

int64_t NowUtc() {
  return engine::Runtime::Current().Clock().UtcUnixSeconds();
}

std::string Key(std::string_view prefix, const std::string& name) {
  return std::string(prefix) + name;
}

constexpr int64_t kDaySeconds = int64_t{DailyQuestSystem::ResetTimeInHours} * 3600;

}  // namespace

DailyQuestSystem* DailyQuestSystem::instance() {
  return Statics().instance.Get();
}

bool DailyQuestSystem::IsInstance() const {
  return Statics().instance.Get() == this;
}

void DailyQuestSystem::Awake() {
  if (Statics().instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  Statics().instance = engine::Ref<DailyQuestSystem>(this);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

void DailyQuestSystem::OnDestroy() {
  if (IsInstance()) Statics().instance.Reset();
}

void DailyQuestSystem::Start() {
  if (!IsInstance()) return;
  if (engine::ui::Button* button = btnClaimDiamond.Get())
    button->OnClick.AddListener(engine::Action<>(this, &DailyQuestSystem::OnClickClaimDiamond));
}

void DailyQuestSystem::OnEnable() {
  // A copy that is going away leaves the day alone.
  if (!IsInstance()) return;
  if (engine::ui::Button* button = btnClose.Get())
    button->OnClick.AddListener(engine::Action<>(this, &DailyQuestSystem::HidePanel));
  InitializeDailyQuests();
  StartRoutine(RefreshRoutine());
}

void DailyQuestSystem::OnDisable() {
  if (!IsInstance()) return;
  StopAllRoutines();
  SaveProgress();
  if (engine::ui::Button* button = btnClose.Get())
    button->OnClick.RemoveListener(engine::Action<>(this, &DailyQuestSystem::HidePanel));
}

const std::vector<DailyQuestSystem::DailyQuestData>& DailyQuestSystem::Rows() const {
  static const std::vector<DailyQuestData> kNone;
  return dailyQuestConfig ? dailyQuestConfig->dailyQuestDatas : kNone;
}

void DailyQuestSystem::AddAmountDailyQuest(std::string_view questName, int32_t amount) {
  const Game* game = Game::instance();
  if (game == nullptr || !game->alreadyShowBtnDailyQuest) return;
  if (const DailyQuestData* row = GetDailyQuestDataByName(questName)) ProgressDailyQuest(*row, amount);
}

const DailyQuestSystem::DailyQuestData* DailyQuestSystem::GetDailyQuestDataByName(
    std::string_view questName) const {
  for (const DailyQuestData& row : Rows()) {
    if (row.questName == questName) return &row;
  }
  return nullptr;
}

DailyQuestSystem::DailyQuestState* DailyQuestSystem::GetQuestState(const DailyQuestData& row) {
  for (DailyQuestState& state : dailyQuests) {
    if (state.questName == row.questName) return &state;
  }
  return nullptr;
}

void DailyQuestSystem::ProgressDailyQuest(const DailyQuestData& row, int32_t amount) {
  DailyQuestState* state = GetQuestState(row);
  if (state != nullptr && !state->isCompleted) {
    const int64_t progress = int64_t{state->currentProgress} + amount;
    state->requireAmount = Preferences().GetInt(Key("QuestAmount_", state->questName), 0);
    if (progress < state->requireAmount) {
      state->currentProgress = static_cast<int32_t>(progress);
      DisplayDailyQuests();
    } else {
      state->currentProgress = state->requireAmount;
      CompleteDailyQuest(row);
    }
  }
  SaveProgress();
}

void DailyQuestSystem::CompleteDailyQuest(const DailyQuestData& row) {
  if (DailyQuestState* state = GetQuestState(row); state != nullptr && !state->isCompleted)
    state->isCompleted = true;
  UpdateTaskCountText();
  DisplayDailyQuests();
}

void DailyQuestSystem::ShowPanel() {
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
  DisplayDailyQuests();
}

void DailyQuestSystem::HidePanel() {
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
  OnPanelHided.Raise();
}

int32_t DailyQuestSystem::ClaimedCount() const {
  return static_cast<int32_t>(std::count_if(dailyQuests.begin(), dailyQuests.end(),
                                            [](const DailyQuestState& s) { return s.isClaimed; }));
}

bool DailyQuestSystem::CheckIfAllQuestsClaimed() const {
  return ClaimedCount() >= MaxDailyQuests;
}

void DailyQuestSystem::ClaimRewardsMoney() {
  UpdateTaskCountText();
  UpdateBtnClaim();
}

void DailyQuestSystem::ClaimDiamond(int32_t value) {
  vn::corelib::KEvent::Dispatch("ADD_GEM", value, true);
  if (AudioManager* audio = AudioManager::instance())
    audio->PlaySound(std::string(Constants::CollectMoney), 1.0f);
  if (engine::ui::Button* button = btnClaimDiamond.Get()) {
    button->SetInteractable(false);
    if (auto* image = button->GetGameObject().GetComponent<engine::ui::Image>())
      image->SetSprite(_spriteInactive);
  }
  engine::KeyValueStore& store = Preferences();
  store.SetInt(ClaimedAllReward, 1);
  store.Flush();
}

void DailyQuestSystem::SaveClaimedStatus(const DailyQuestState& state) {
  engine::KeyValueStore& store = Preferences();
  store.SetInt(Key("QuestClaimed_", state.questName), state.isClaimed ? 1 : 0);
  store.Flush();
}

void DailyQuestSystem::InitializeDailyQuests() {
  if (IsTimeToReset()) {
    ResetDailyQuests();
  } else {
    LoadProgress();
  }
  MaxDailyQuests = static_cast<int32_t>(dailyQuests.size());
  DisplayDailyQuests();
}

bool DailyQuestSystem::IsTimeToReset() {
  const int64_t last = Preferences().GetInt(LastResetKey, 0);
  const int64_t now = NowUtc();
  if (now - last > kDaySeconds - 1) {
    resetTime = now + kDaySeconds;
    return true;
  }
  resetTime = last + kDaySeconds;
  return false;
}

void DailyQuestSystem::ResetDailyQuests() {
  dailyQuests.clear();
  std::vector<DailyQuestData> pool = Rows();
  if (pool.size() < static_cast<size_t>(NumberOfQuestsToGenerate)) {
    GetLog().Error("Not enough quests available for daily reset.");
    return;
  }
  engine::RandomStream& random = engine::Runtime::Current().Random();
  std::vector<DailyQuestData> drawn;
  for (int32_t i = 0; i < NumberOfQuestsToGenerate; ++i) {
    const int32_t index = random.Range(0, static_cast<int32_t>(pool.size()));
    drawn.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  for (const DailyQuestData& row : drawn) {
    dailyQuests.push_back(DailyQuestState{row.questName, false, 0,
                                          GetRoundedRandomValue(row.requiredMin, row.requiredMax), false,
                                          GetRandomReward(row.rewardMin, row.reward)});
  }
  engine::KeyValueStore& store = Preferences();
  store.SetInt(ClaimedAllReward, 0);
  store.SetInt(LastResetKey, static_cast<int32_t>(NowUtc()));
  store.Flush();
  SaveProgress();
  DisplayDailyQuests();
}

void DailyQuestSystem::LoadProgress() {
  dailyQuests.clear();
  engine::KeyValueStore& store = Preferences();
  if (store.HasKey(SavedQuestsKey)) {
    const auto saved = engine::FromJsonText<QuestList>(
        store.GetString(SavedQuestsKey), [](std::string_view error) { GetLog().Error(std::string(error)); });
    if (saved) {
      for (const std::string& name : saved->questNames) dailyQuests.push_back(DailyQuestState{name});
    }
  } else {
    for (const DailyQuestData& row : Rows()) {
      dailyQuests.push_back(DailyQuestState{row.questName, false, 0,
                                            GetRoundedRandomValue(row.requiredMin, row.requiredMax), false,
                                            GetRandomReward(row.rewardMin, row.reward)});
    }
  }
  for (DailyQuestState& state : dailyQuests) {
    const std::string& name = state.questName;
    state.currentProgress = store.GetInt(Key("QuestProgress_", name), 0);
    state.isCompleted = store.GetInt(Key("QuestCompleted_", name), 0) == 1;
    state.isClaimed = store.GetInt(Key("QuestClaimed_", name), 0) == 1;
    // A fresh target or reward stands where nothing was stored.
    if (const int32_t amount = store.GetInt(Key("QuestAmount_", name), 0); amount != 0)
      state.requireAmount = amount;
    if (const int32_t reward = store.GetInt(Key("QuestReward_", name), 0); reward != 0) state.reward = reward;
  }
}

void DailyQuestSystem::SaveProgress() {
  engine::KeyValueStore& store = Preferences();
  QuestList list;
  for (const DailyQuestState& state : dailyQuests) {
    const std::string& name = state.questName;
    store.SetInt(Key("QuestProgress_", name), state.currentProgress);
    store.SetInt(Key("QuestCompleted_", name), state.isCompleted ? 1 : 0);
    store.SetInt(Key("QuestClaimed_", name), state.isClaimed ? 1 : 0);
    store.SetInt(Key("QuestAmount_", name), state.requireAmount);
    store.SetInt(Key("QuestReward_", name), state.reward);
    list.questNames.push_back(name);
  }
  store.SetString(SavedQuestsKey, engine::ToJsonText(list));
  store.Flush();
}

void DailyQuestSystem::DisplayDailyQuests() {
  engine::GameObject* panel = _panel.Get();
  if (panel == nullptr || !panel->ActiveSelf()) return;
  engine::KeyValueStore& store = Preferences();
  for (size_t i = 0; i < dailyQuests.size(); ++i) {
    DailyQuestState& state = dailyQuests[i];
    const DailyQuestData* row = GetDailyQuestDataByName(state.questName);
    if (row == nullptr) continue;
    PanelQuest* view = i < panelQuests.size() ? panelQuests[i].Get() : nullptr;
    if (view == nullptr) {
      GetLog().Error("DailyQuestSystem: no panel row " + std::to_string(i) + " of " +
                     std::to_string(panelQuests.size()) + " for quest " + state.questName);
      continue;
    }
    int32_t reward = state.reward;
    if (reward <= 0) reward = store.GetInt(Key("QuestReward_", state.questName), 0);
    if (reward <= 0) reward = GetRandomReward(row->rewardMin, row->reward);
    view->SetUIQuest(*row, state.currentProgress, store.GetInt(Key("QuestAmount_", state.questName), 0),
                     state.isClaimed, reward);
  }
  UpdateBtnClaim();
}

void DailyQuestSystem::UpdateTaskCountText() {
  const int32_t completed = static_cast<int32_t>(std::count_if(
      dailyQuests.begin(), dailyQuests.end(), [](const DailyQuestState& s) { return s.isCompleted; }));
  const int32_t claimed = ClaimedCount();
  OnCompletedQuestCountChanged.Raise(completed - claimed);
  if (engine::ui::Text* text = taskCountText.Get())
    text->SetText(engine::Format("{0}/{1}", claimed, MaxDailyQuests));
  const size_t shown = std::min(static_cast<size_t>(std::max(claimed, 0)), _allImageReward.size());
  if (shown < static_cast<size_t>(claimed))
    GetLog().Error("DailyQuestSystem: " + std::to_string(claimed) + " claimed quests but " +
                   std::to_string(_allImageReward.size()) + " reward markers");
  for (size_t i = 0; i < shown; ++i) {
    if (engine::GameObject* marker = _allImageReward[i].Get()) marker->SetActive(true);
  }
}

void DailyQuestSystem::UpdateBtnClaim() {
  const bool all = Preferences().GetInt(ClaimedAllReward, 0) == 1;
  const bool active = MaxDailyQuests > 0 && ClaimedCount() >= MaxDailyQuests && !all;
  engine::ui::Button* button = btnClaimDiamond.Get();
  if (button == nullptr) return;
  button->SetInteractable(active);
  if (auto* image = button->GetGameObject().GetComponent<engine::ui::Image>())
    image->SetSprite(active ? _spriteActive : _spriteInactive);
}

void DailyQuestSystem::UpdateTimeRemainingText() {
  const int64_t left = std::max<int64_t>(resetTime - NowUtc(), 0);
  if (engine::ui::Text* text = timeRemainingText.Get())
    text->SetText(engine::Format("{0:D2}h{1:D2}m", left / 3600, (left % 3600) / 60));
}

engine::Routine DailyQuestSystem::RefreshRoutine() {
  while (true) {
    UpdateTaskCountText();
    UpdateTimeRemainingText();
    co_await engine::WaitForSeconds(60.0f);
  }
}

int32_t DailyQuestSystem::CalculateStep(int32_t min, int32_t max) {
  const int64_t span = int64_t{max} - min;
  if (span % 100 == 0) return 100;
  if (span % 10 == 0) return 10;
  return 1;
}

int32_t DailyQuestSystem::RoundToStep(int32_t v, int32_t min, int32_t max) {
  const int32_t step = CalculateStep(min, max);
  if (step == 1) return v;
  const float q = engine::RoundHalfToEven(static_cast<float>(v) / static_cast<float>(step));
  const int64_t r = static_cast<int64_t>(step) * static_cast<int64_t>(q);
  return static_cast<int32_t>(std::clamp<int64_t>(r, std::min(min, max), std::max(min, max)));
}

int32_t DailyQuestSystem::GetRoundedRandomValue(int32_t min, int32_t max) {
  engine::RandomStream& random = engine::Runtime::Current().Random();
  const int32_t v = min >= max ? min : random.Range(min, max + 1);
  return RoundToStep(v, min, max);
}

}  // namespace Kestrolane
