/*
 * Plays one toast as a chain of routines. Show sets the text and starts Co_Show, which awaits Rise
 * for the entry, waits out the hold, then awaits Rise again for the exit. _coShow ties the calls
 * together: Show uses it to stop a toast still running, and Co_Show clears it when the exit is
 * over.
 */
#include "framework/Util/STM/SimpleToastMessageItemView.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"

namespace Velmorant::Util::STM {

namespace {

constexpr float kRiseSeconds = 0.25f;
constexpr float kHoldSeconds = 2.0f;
constexpr engine::Vector2 kHidden{0.0f, 0.0f};
constexpr engine::Vector2 kShown{0.0f, 50.0f};
constexpr engine::Vector2 kGone{0.0f, 120.0f};

}  // namespace

void SimpleToastMessageItemView::Init(const engine::ui::Sprite& bgSprite, engine::ui::Color bgColor,
                                      std::shared_ptr<const engine::ui::Font> fontAsset,
                                      std::shared_ptr<const engine::Material> fontMaterial) {
  if (_imageBg) {
    // An unset sprite leaves the image's present one in place, while the colour is applied either
    // way.
    if (bgSprite.IsSet()) _imageBg->SetSprite(bgSprite);
    _imageBg->SetColor(bgColor);
  }
  SetFont(std::move(fontAsset), std::move(fontMaterial));
}

void SimpleToastMessageItemView::SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
                                         std::shared_ptr<const engine::Material> fontMaterial) {
  if (!_tmpMessage) return;
  _tmpMessage->SetFont(std::move(fontAsset));
  _tmpMessage->SetMaterial(std::move(fontMaterial));
}

void SimpleToastMessageItemView::Show(std::string message, std::function<void()> doneCallback) {
  if (_tmpMessage) _tmpMessage->SetText(std::move(message));
  if (_coShow.IsRunning()) StopRoutine(_coShow);
  _coShow = StartRoutine(Co_Show(std::move(doneCallback)));
}

engine::Routine SimpleToastMessageItemView::Rise(engine::Vector2 from, engine::Vector2 to, bool fadeIn) {
  float t = 0.0f;
  while (t < kRiseSeconds) {
    float ratio = t / kRiseSeconds;
    // At t = 0.125 the ratio is 0.5, so a curve value of 0.5 puts the entry at y = 25 and the exit
    // at y = 85. The clamp cuts off any curve overshoot; alpha uses the plain ratio and fades
    // linearly.
    if (_rtfSelf)
      _rtfSelf->SetAnchoredPosition(from + (to - from) * engine::Mathf::Clamp01(_curve.Evaluate(ratio)));
    if (_canvasGroup) _canvasGroup->SetAlpha(fadeIn ? ratio : 1.0f - ratio);
    co_await engine::WaitForNextFrame();
    t += engine::Runtime::Current().GetTime().DeltaTime();
  }
  // The loop ends without drawing ratio 1, so the exact end values are set here.
  if (_rtfSelf) _rtfSelf->SetAnchoredPosition(to);
  if (_canvasGroup) _canvasGroup->SetAlpha(fadeIn ? 1.0f : 0.0f);
}

engine::Routine SimpleToastMessageItemView::Co_Show(std::function<void()> doneCallback) {
  co_await StartRoutine(Rise(kHidden, kShown, true));
  co_await engine::WaitForSeconds(kHoldSeconds);
  co_await StartRoutine(Rise(kShown, kGone, false));
  // Cleared before the callback, which may call Show again: clearing afterwards would wipe the new
  // toast's handle.
  _coShow = {};
  if (doneCallback) doneCallback();
}

}  // namespace Velmorant::Util::STM
