/*
 * Binds Close and Later to one handler and Rate to another while the screen is enabled, and
 * removes equal actions on disable. Open() and Close() switch the optional background object along
 * with the UI, so both must stay in step.
 */
#include "game/UI/ScreenRateUs.h"

#include "framework/Core/InappReview.h"

namespace Kestrolane {

void ScreenRateUs::OnEnable() {
  for (engine::ui::Button* button : {_btnClose.Get(), _btnLater.Get()}) {
    if (button != nullptr)
      button->OnClick.AddListener(engine::Action<>(this, &ScreenRateUs::OnClickBtnClose));
  }
  if (engine::ui::Button* rate = _btnRate.Get())
    rate->OnClick.AddListener(engine::Action<>(this, &ScreenRateUs::OnClickBtnRate));
}

void ScreenRateUs::OnDisable() {
  for (engine::ui::Button* button : {_btnClose.Get(), _btnLater.Get()}) {
    if (button != nullptr)
      button->OnClick.RemoveListener(engine::Action<>(this, &ScreenRateUs::OnClickBtnClose));
  }
  if (engine::ui::Button* rate = _btnRate.Get())
    rate->OnClick.RemoveListener(engine::Action<>(this, &ScreenRateUs::OnClickBtnRate));
}

void ScreenRateUs::Open() {
  if (engine::GameObject* back = background.Get()) back->SetActive(true);
  ShowUI();
}

void ScreenRateUs::Close() {
  if (engine::GameObject* back = background.Get()) back->SetActive(false);
  HideUI();
}

void ScreenRateUs::OnClickBtnRate() {
  // No result is read from the review request, so the screen closes whatever comes of it.
  Velmorant::Core::InappReview::Show();
  Close();
}

}  // namespace Kestrolane
