/*
 * Displays one daily quest and handles its claim. SetUIQuest draws the row and keeps a copy of the
 * quest's data; OnClickClaim uses that copy to find the live state in DailyQuestSystem, which
 * decides whether anything is paid. Progress figures shown in the row play no part in the payment.
 */
#include "game/UI/PanelQuest.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/services/text/Format.h"
#include "game/Manager/AudioManager.h"
#include "game/Systems/Constants.h"

namespace Kestrolane {

namespace {

// `what` must not be empty: an empty pattern matches at every position and the loop would never
// end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // Searching resumes after the inserted text, so a replacement that contains the pattern is not
  // expanded again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

void SetButton(const engine::Ref<engine::ui::Button>& button, bool active, const engine::ui::Sprite& on,
               const engine::ui::Sprite& off) {
  engine::ui::Button* live = button.Get();
  if (live == nullptr) return;
  live->SetInteractable(active);
  if (auto* image = live->GetGameObject().GetComponent<engine::ui::Image>())
    image->SetSprite(active ? on : off);
}

}  // namespace

void PanelQuest::Awake() {
  // The authored colour is saved here because SetUIQuest paints over it for a full quest and needs
  // it back for an unfinished one.
  if (engine::ui::Text* text = progessingTxt.Get()) _colorProgress = text->GetColor();
}

void PanelQuest::OnEnable() {
  if (engine::ui::Button* button = btnClaim.Get())
    button->OnClick.AddListener(engine::Action<>(this, &PanelQuest::OnClickClaim));
}

void PanelQuest::OnDisable() {
  if (engine::ui::Button* button = btnClaim.Get())
    button->OnClick.RemoveListener(engine::Action<>(this, &PanelQuest::OnClickClaim));
}

void PanelQuest::SetUIQuest(const DailyQuestSystem::DailyQuestData& row, int32_t current, int32_t max,
                            bool isClaimed, int32_t reward) {
  if (engine::ui::Text* title = titleTxt.Get()) {
    std::string text = row.description;
    ReplaceAll(text, "amount", std::to_string(max));
    title->SetText(std::move(text));
  }
  const bool full = current == max;
  if (engine::ui::Text* progress = progessingTxt.Get()) {
    if (full) {
      progress->SetText("MAX");
      progress->SetColor(_colorComplete);
    } else {
      progress->SetText(engine::Format("{0}/{1}", current, max));
      progress->SetColor(_colorProgress);
    }
  }
  if (engine::ui::Text* text = rewardTxt.Get()) text->SetText(std::to_string(reward));
  // The casts keep the fraction, so 3 of 4 fills 0.75 where integer division would give 0; the
  // zero test avoids dividing by zero.
  if (engine::ui::Image* fill = imageFill.Get())
    fill->SetFillAmount(max == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(max));
  SetButton(btnClaim, full, _spriteActive, _spriteInactive);
  if (engine::GameObject* area = areClaim.Get()) area->SetActive(!isClaimed);
  if (engine::GameObject* mark = txtComplete.Get()) mark->SetActive(isClaimed);
  _questData = row;
}

void PanelQuest::OnClickClaim() {
  if (AudioManager* audio = AudioManager::instance())
    audio->PlaySound(std::string(Constants::CollectMoney), 1.0f);
  if (engine::GameObject* area = areClaim.Get()) area->SetActive(false);
  if (engine::GameObject* mark = txtComplete.Get()) mark->SetActive(true);
  DailyQuestSystem* quests = DailyQuestSystem::instance();
  // A tap before the first SetUIQuest has no quest to look up and ends here.
  if (!_questData || quests == nullptr) return;
  int32_t reward = 0;
  if (DailyQuestSystem::DailyQuestState* state = quests->GetQuestState(*_questData)) {
    // Only a completed quest not claimed before pays.
    if (state->isCompleted && !state->isClaimed) {
      // Marked before saving, because SaveClaimedStatus is given this same state.
      state->isClaimed = true;
      // Taken from the quest's state, not from the figure last passed to SetUIQuest.
      reward = state->reward;
      quests->SaveClaimedStatus(*state);
    }
  }
  quests->UpdateTaskCountText();
  quests->UpdateBtnClaim();
  // Sent last, once the claim is saved and the quest counters are refreshed; a reward still at 0
  // sends no event.
  if (reward > 0) vn::corelib::KEvent::Dispatch("ADD_MONEY", reward, true);
}

}  // namespace Kestrolane
