/*
 * Counts a bonus's remaining seconds down and leaves the end event and the storage to two virtual
 * methods. Begin arms the countdown, Update drives the text and the bar and calls HideUI at the
 * end, and SaveStatus hands whole seconds to Store before writing the save. The subclasses differ
 * in their event, their Game setter and the source of the full length.
 */
#include "game/Bonus/BonusCountDown.h"

#include <cmath>
#include <cstdint>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"

namespace Kestrolane {

std::string BonusCountDown::FormatTime(float seconds) {
  // NaN, infinite, zero and negative values read as 0. For 3725 the minutes are 62 % 60 = 2 and
  // the seconds 5, which gives "02:05".
  const int64_t whole = std::isfinite(seconds) && seconds > 0.0f ? static_cast<int64_t>(seconds) : 0;
  return engine::Format("{0:00}:{1:00}", static_cast<int32_t>(whole / 60 % 60),
                        static_cast<int32_t>(whole % 60));
}

void BonusCountDown::Begin(float time) {
  _tempTimeCountDown = time;
  isCountDown = true;
}

void BonusCountDown::Update() {
  if (!isCountDown) return;
  _tempTimeCountDown -= engine::Runtime::Current().GetTime().DeltaTime();
  // A widget without a full length shows a full bar.
  if (engine::ui::Image* fill = imageFill.Get())
    fill->SetFillAmount(_timeCountDown > 0.0f ? _tempTimeCountDown / _timeCountDown : 1.0f);
  if (engine::ui::Text* text = timeText.Get()) text->SetText(FormatTime(_tempTimeCountDown));
  // The test is strict, so at exactly 0 the bonus runs on into the next frame. Clearing the flag
  // keeps later updates from ending it again.
  if (_tempTimeCountDown < 0.0f) {
    isCountDown = false;
    HideUI();
  }
}

void BonusCountDown::HideUI() {
  vn::corelib::KEvent::Dispatch(HideEvent());
  GetGameObject().SetActive(false);
}

void BonusCountDown::SaveStatus() {
  // The cast cuts the fraction, so 12.9 is stored as 12. Store comes before SaveData so that the
  // written record can include it.
  Store(static_cast<int64_t>(_tempTimeCountDown));
  if (SaveSystem* save = SaveSystem::Instance()) save->SaveData();
}

void BonusCountDown::OnApplicationFocus(bool focused) {
  if (!focused) SaveStatus();
}

void BonusCountDown::OnApplicationPause(bool paused) {
  if (paused) SaveStatus();
}

void PanelCountDownBonus::SetTime(float time) {
  Begin(time);
  SaveStatus();
}

void PanelCountDownBonus::SaveStatusBonusSpeed() {
  SaveStatus();
}

void PanelCountDownBonus::Store(int64_t secondsLeft) {
  if (Game* game = Game::instance()) game->SetIsSpeedBoostedForLevel(true, secondsLeft);
}

void CountDownStaffCleaner::ShowStaffCleaner(float time) {
  const Game* game = Game::instance();
  // Without a game or its config the full length keeps its earlier value.
  if (game != nullptr && game->GameConfig) _timeCountDown = game->GameConfig->timeHireStaffCleaner;
  Begin(time);
}

void CountDownStaffCleaner::SaveStatusStaffCleaner() {
  SaveStatus();
}

void CountDownStaffCleaner::Store(int64_t secondsLeft) {
  if (Game* game = Game::instance()) game->SetStateOpenStaffForLevel(true, secondsLeft);
}

}  // namespace Kestrolane
