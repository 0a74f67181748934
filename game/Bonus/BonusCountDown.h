#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// The common part of a timed bonus's countdown widget: the time left counts down each frame into
// a "mm:ss" text and a filled bar, the bonus ends when it drops below 0, and the time left is
// stored (and the save record written) when the app loses focus or pauses.
class BonusCountDown : public engine::Behaviour {
 public:
  // Ends the bonus and deactivates the widget.
  void HideUI();

  float TimeLeft() const { return _tempTimeCountDown; }
  bool IsCountDown() const { return isCountDown; }

  // "mm:ss" of the minutes part and the seconds part of `seconds`; hours are dropped.
  static std::string FormatTime(float seconds);

  // Editor fields.
  float _timeCountDown = 0.0f;
  engine::Ref<engine::ui::Text> timeText;
  engine::Ref<engine::ui::Image> imageFill;

 protected:
  void Begin(float time);
  // Stores the time left through the coordinator and writes the save record.
  void SaveStatus();
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  // The event that ends this widget's bonus.
  virtual const char* HideEvent() const = 0;
  // The coordinator's store of this bonus's state.
  virtual void Store(int64_t secondsLeft) = 0;

  float _tempTimeCountDown = 0.0f;
  bool isCountDown = false;
};

// The scooter boost's countdown.
class PanelCountDownBonus : public BonusCountDown {
 public:
  // Starts the countdown and stores the boost's expiry at once.
  void SetTime(float time);
  void SaveStatusBonusSpeed();

  template <class V>
  void VisitFields(V& v) {
    v("_timeCountDown", _timeCountDown);
    v("timeText", timeText);
    v("imageFill", imageFill);
  }

 protected:
  const char* HideEvent() const override { return "HIDE_SEGWAY"; }
  void Store(int64_t secondsLeft) override;
};

// The free cleaner's countdown; its full length is the configured cleaner time.
class CountDownStaffCleaner : public BonusCountDown {
 public:
  // Starts the countdown; stores nothing.
  void ShowStaffCleaner(float time);
  void SaveStatusStaffCleaner();

  template <class V>
  void VisitFields(V& v) {
    v("timeText", timeText);
    v("imageFill", imageFill);
  }

 protected:
  const char* HideEvent() const override { return "HIDE_STAFF_CLEANER"; }
  void Store(int64_t secondsLeft) override;
};

}  // namespace Kestrolane
