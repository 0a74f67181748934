/*
 * Measures frame rates in Update and draws them in OnGUI, with the results and settings in one
 * State that the static functions share with the component. Init stores the settings and creates
 * the component, whose Start sizes the averaging window from them. Change events depend on a
 * completed window, so without averaging none are raised.
 */
#include "framework/Util/FrameHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "engine/ui/Gui.h"
#include "engine/world/camera/Screen.h"

namespace Velmorant::Util {

namespace {

struct State {
  engine::Ref<FrameHelper::_Comp> comp;
  bool useAvg = false;
  int32_t avgCount = 0;
  FrameHelper::OnChangeFrameAction onChangeFrameAction;
  bool visible = false;
  float fps = 0.0f;
  // Starts at the largest float so that the first measured frame replaces it.
  float minFps = std::numeric_limits<float>::max();
  float maxFps = 0.0f;
  float oldAvgFps = 0.0f;
  float avgFps = 0.0f;
  bool validAvgFps = false;
};

State& S() {
  return engine::Runtime::Current().Statics<State>();
}

// One decimal place, halves to even.
float RoundOneDecimal(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace

void FrameHelper::Init(bool useAvg, int32_t avgCount) {
  State& s = S();
  s.useAvg = useAvg;
  s.avgCount = avgCount;
  // The settings are stored before this return, so a repeated Init updates them without making a
  // second object.
  if (s.comp) return;
  engine::GameObject& object = engine::GameObject::Create("[FrameHelper]");
  engine::Runtime::Current().KeepAcrossLoads(object);
  s.comp = engine::Ref<_Comp>(object.AddComponent<_Comp>());
}

// Leaves the averages, the settings and the listeners untouched.
void FrameHelper::Clear() {
  State& s = S();
  s.fps = 0.0f;
  s.minFps = 300.0f;
  s.maxFps = 0.0f;
}

void FrameHelper::AddOnChangeFrameListener(engine::Action<float> listener) {
  S().onChangeFrameAction.Add(std::move(listener));
}
void FrameHelper::RemoveOnChangeFrameListener(const engine::Action<float>& listener) {
  S().onChangeFrameAction.Remove(listener);
}
void FrameHelper::RemoveallOnChangeFrameListeners() {
  S().onChangeFrameAction.Clear();
}

bool FrameHelper::Visible() {
  return S().visible;
}
void FrameHelper::SetVisible(bool visible) {
  S().visible = visible;
}
float FrameHelper::FPS() {
  return S().fps;
}
float FrameHelper::MinFPS() {
  return S().minFps;
}
float FrameHelper::MaxFPS() {
  return S().maxFps;
}
float FrameHelper::OldAvgFPS() {
  return S().oldAvgFps;
}
float FrameHelper::AvgFPS() {
  return S().avgFps;
}
bool FrameHelper::ValidAvgFPS() {
  return S().validAvgFps;
}
FrameHelper::_Comp* FrameHelper::Comp() {
  return S().comp.Get();
}

void FrameHelper::_Comp::Start() {
  State& s = S();
  // Fixed at Start: a later Init with another avgCount does not resize the window. A count of zero
  // or less turns averaging off.
  _useAvg = s.useAvg && s.avgCount > 0;
  if (!_useAvg) return;
  _avgFpsList.assign(static_cast<size_t>(s.avgCount), 0.0f);
  _avgIndex = 0;
  _sumFps = 0.0f;
}

void FrameHelper::_Comp::Update() {
  State& s = S();
  _temp = engine::Runtime::Current().GetTime().UnscaledDeltaTime();
  s.fps = 1.0f / _temp;
  s.maxFps = std::max(s.maxFps, s.fps);
  s.minFps = std::min(s.minFps, s.fps);
  // Averaging switched on after the start has no window to fill: it waits for one.
  if (s.useAvg && s.avgCount > 0 && !_avgFpsList.empty()) {
    float& slot = _avgFpsList[static_cast<size_t>(_avgIndex)];
    // The running sum swaps the oldest sample for the newest instead of adding up the whole
    // window. Unfilled slots count as 0, so a window of 4 at a steady 60 gives 15, 30, 45, then
    // 60.
    _sumFps -= slot;
    slot = s.fps;
    _sumFps += slot;
    s.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
    if (++_avgIndex >= static_cast<int32_t>(_avgFpsList.size())) {
      _avgIndex = 0;
      // The first full window discards the extremes of the startup frames and sets the baseline,
      // so no event is raised for the climb from 0.
      if (!s.validAvgFps) {
        Clear();
        s.validAvgFps = true;
        s.oldAvgFps = s.avgFps;
      }
    }
  }
  // Compares with the last reported average, not the previous frame's, so slow drift adds up: from
  // 60, 60.6 stays silent and 61 raises the event.
  if (s.validAvgFps && std::fabs(s.oldAvgFps - s.avgFps) >= 1.0f) {
    s.oldAvgFps = s.avgFps;
    s.onChangeFrameAction.Raise(s.avgFps);
  }
}

void FrameHelper::_Comp::OnEnable() {
  // The hook holds a Ref and tests it before each call, and its id is kept so that OnDisable can
  // remove it.
  _guiHook =
      engine::Runtime::Current().Hooks().Add(engine::FrameStep::Gui, [ref = engine::Ref<_Comp>(*this)] {
        if (ref) ref->OnGUI();
      });
}

void FrameHelper::_Comp::OnDisable() {
  engine::Runtime::Current().Hooks().Remove(_guiHook);
  _guiHook = 0;
}

void FrameHelper::_Comp::OnGUI() {
  State& s = S();
  if (!s.visible) return;
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  const engine::Rect safe = engine::Screen::SafeArea();
  // A safe area as tall as the screen, within half a pixel, gets a plain margin of 15. Otherwise
  // the margin starts below the upper inset: screen 2400, safe y 100 and height 2200 give 2400 -
  // 100 - 2200 + 15 = 115.
  float top =
      std::fabs(screenHeight - safe.height) < 0.5f ? 15.0f : screenHeight - safe.y - safe.height + 15.0f;
  const float width = screenWidth * 0.1f;
  const float height = screenHeight * 0.02f;
  engine::ui::GuiStyle style{30, engine::ui::TextAnchor::UpperLeft, engine::ui::Color::Black()};
  if (_useAvg) {
    style.color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::ui::Gui::Label({15.0f, top, width, height},
                           engine::Format("{0} FPS (AVG)", RoundOneDecimal(s.avgFps)), style);
  } else {
    engine::ui::Gui::Label({15.0f, top, width, height}, engine::Format("{0} FPS", RoundOneDecimal(s.fps)),
                           style);
  }
  style.color = {1.0f, 0.0f, 0.0f, 1.0f};
  // Rows are 0.0225 of the screen height apart and 0.02 high, so they do not overlap: at 2000
  // pixels, 45 apart and 40 high.
  engine::ui::Gui::Label({15.0f, top + screenHeight * 0.0225f, width, height},
                         engine::Format("{0} FPS (MIN)", RoundOneDecimal(s.minFps)), style);
  style.color = {0.0f, 1.0f, 0.0f, 1.0f};
  engine::ui::Gui::Label({15.0f, top + screenHeight * 0.045f, width, height},
                         engine::Format("{0} FPS (MAX)", RoundOneDecimal(s.maxFps)), style);
}

}  // namespace Velmorant::Util
