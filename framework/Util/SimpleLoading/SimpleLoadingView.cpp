/*
 * Drives two loading covers: a full-screen one faded through its canvas group's alpha, and a
 * partial one whose icon a routine can turn. Init takes the settings and leaves both covers
 * inactive. Show and hide flip a visibility flag at once, while a fade runs on over later frames,
 * so the full cover already counts as hidden while it fades out. That cover has one routine handle
 * and one done callback, so a new fade first cuts the old one and settles its callback.
 */
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"

namespace Velmorant::Util {

namespace {

constexpr float kDefaultDuration = 0.25f;

}  // namespace

void SimpleLoadingView::SetActive(const ScreenInfo& info, bool active) {
  if (info.Self) info.Self->SetActive(active);
}

// Switches both covers off without clearing the visibility flags or stopping routines, so it
// belongs before the first show.
void SimpleLoadingView::Init(std::shared_ptr<const SimpleLoadingSettings> settings) {
  _settings = std::move(settings);
  const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
  const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;

  if (_fullOfScreen.CanvasGroup) _fullOfScreen.CanvasGroup->SetAlpha(0.0f);
  SetActive(_fullOfScreen, true);
  if (_fullOfScreen.Thumbnail) {
    bool hasPicture = full != nullptr && full->Thumbnail.IsSet();
    _fullOfScreen.Thumbnail->GetGameObject().SetActive(hasPicture);
    if (hasPicture) _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
  }
  SetActive(_fullOfScreen, false);
  if (full != nullptr && _fullOfScreen.Dimd) _fullOfScreen.Dimd->SetColor(full->DimdColor);

  SetActive(_partsOfScreen, true);
  if (parts != nullptr) {
    if (_partsOfScreen.Dimd) _partsOfScreen.Dimd->SetColor(parts->DimdColor);
    // An unset icon keeps the sprite that the template already has.
    if (parts->LoadingIcon.IsSet() && _partsOfScreen.Thumbnail)
      _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
  }
  SetActive(_partsOfScreen, false);
}

void SimpleLoadingView::CutFade() {
  if (!_coFullOfScreen.IsRunning()) return;
  StopRoutine(_coFullOfScreen);
  _coFullOfScreen = {};
  // The member is emptied before the call, so the callback runs once and finds no other one
  // pending.
  std::function<void()> callback = std::move(_doneCallback_fullOfScreen);
  _doneCallback_fullOfScreen = nullptr;
  if (callback) callback();
}

void SimpleLoadingView::ShowFullOfScreen(std::function<void()> doneCallback) {
  // Must come before the flag below is set, because HidePartsOfScreen does nothing while the full
  // cover counts as visible.
  if (_isVisiblePartsOfScreen) HidePartsOfScreen();
  if (_isVisibleFullOfScreen) {
    // Already shown or still fading in: the callback runs at once, without waiting for that fade.
    if (doneCallback) doneCallback();
    return;
  }
  _isVisibleFullOfScreen = true;
  CutFade();
  SetActive(_fullOfScreen, true);
  _doneCallback_fullOfScreen = std::move(doneCallback);
  const auto* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
  _coFullOfScreen =
      StartRoutine(Co_ChangeFullScreenAlpha(true, full ? full->Duration_show : kDefaultDuration));
}

void SimpleLoadingView::HideFullOfScreen(std::function<void()> doneCallback) {
  if (!_isVisibleFullOfScreen) {
    if (doneCallback) doneCallback();
    return;
  }
  _isVisibleFullOfScreen = false;
  CutFade();
  _doneCallback_fullOfScreen = std::move(doneCallback);
  const auto* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
  _coFullOfScreen =
      StartRoutine(Co_ChangeFullScreenAlpha(false, full ? full->Duration_hide : kDefaultDuration));
}

engine::Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
  if (isShow) SetActive(_fullOfScreen, true);
  engine::ui::CanvasGroup* group = _fullOfScreen.CanvasGroup.Get();
  // Starting from the current alpha keeps a reversed fade from jumping: a hide cut at 0.4 makes
  // the next show run from 0.4 to 1, passing 0.7 halfway, still over the full duration.
  float begin = group != nullptr ? group->Alpha() : 0.0f;
  float end = isShow ? 1.0f : 0.0f;
  float timer = 0.0f;
  while (timer < duration) {
    if (engine::ui::CanvasGroup* g = _fullOfScreen.CanvasGroup.Get())
      g->SetAlpha(begin + timer / duration * (end - begin));
    co_await engine::WaitForNextFrame();
    timer += engine::Runtime::Current().GetTime().DeltaTime();
  }
  // The loop ends before it writes the last value, and a zero duration skips it, so the end alpha
  // is set here.
  if (engine::ui::CanvasGroup* g = _fullOfScreen.CanvasGroup.Get()) g->SetAlpha(end);
  // Cleared before the callback, so a show or hide called from it finds no running fade to cut.
  _coFullOfScreen = {};
  if (!isShow) SetActive(_fullOfScreen, false);
  std::function<void()> callback = std::move(_doneCallback_fullOfScreen);
  _doneCallback_fullOfScreen = nullptr;
  if (callback) callback();
}

void SimpleLoadingView::ShowPartsOfScreen() {
  // A full cover that is fading out has already dropped its flag, so the partial cover may appear
  // during that fade.
  if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) return;
  _isVisiblePartsOfScreen = true;
  SetActive(_partsOfScreen, true);
  _rotZ_partsOfScreenIcon = 0.0f;
  if (engine::ui::RectTransform* icon = _partsOfScreen.ThumbnailRtf.Get()) {
    icon->GetTransform().SetLocalScale(engine::Vector3::One());
    icon->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  }
  const auto* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
  if (parts == nullptr) return;
  switch (parts->DirectingStyle) {
    case EPartsOfScreenIconDirectingStyle::Rotation:
      _coPartsOfScreen = StartRoutine(Co_RotatePartsOfScreenIcon());
      break;
    case EPartsOfScreenIconDirectingStyle::HeartBeat:
      _coPartsOfScreen = StartRoutine(Co_HeartBeatPartsOfScreenIcon());
      break;
  }
}

engine::Routine SimpleLoadingView::Co_RotatePartsOfScreenIcon() {
  const auto* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
  float speed = parts != nullptr ? parts->DirectingSpeed : 1.0f;
  if (!_partsOfScreen.ThumbnailRtf) co_return;
  while (true) {
    // At speed 1 the icon makes one turn per second toward negative angles: a frame of 0.5 s adds
    // -180 degrees.
    _rotZ_partsOfScreenIcon += engine::Runtime::Current().GetTime().DeltaTime() * speed * -360.0f;
    if (_rotZ_partsOfScreenIcon > 360.0f) _rotZ_partsOfScreenIcon -= 360.0f;
    if (engine::ui::RectTransform* icon = _partsOfScreen.ThumbnailRtf.Get()) {
      icon->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, _rotZ_partsOfScreenIcon));
    }
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine SimpleLoadingView::Co_HeartBeatPartsOfScreenIcon() {
  co_await engine::WaitForNextFrame();
}

void SimpleLoadingView::HidePartsOfScreen() {
  if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen) return;
  _isVisiblePartsOfScreen = false;
  // The rotation loop has no end of its own while the icon exists, so this stop is what ends it.
  StopRoutine(_coPartsOfScreen);
  _coPartsOfScreen = {};
  SetActive(_partsOfScreen, false);
}

}  // namespace Velmorant::Util
