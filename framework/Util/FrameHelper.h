#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHooks.h"

namespace Velmorant::Util {

// A frame-rate meter: the current, lowest and highest frames per second and, optionally, an average
// over a window of frames, with an event when the average moves by a whole frame per second, and a
// three-line readout in the upper-left corner of the safe area drawn in the GUI pass while Visible.
class FrameHelper {
 public:
  using OnChangeFrameAction = engine::Event<float>;

  // The meter component on the persistent object "[FrameHelper]".
  class _Comp : public engine::Behaviour {
   public:
    bool UsesAverage() const { return _useAvg; }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void VisitFields(V&) {}

   private:
    void OnGUI();

    float _temp = 0.0f;
    bool _useAvg = false;
    std::vector<float> _avgFpsList;
    int32_t _avgIndex = 0;
    float _sumFps = 0.0f;
    engine::FrameHooks::Id _guiHook = 0;
  };

  // Keeps both settings; makes the meter object once.
  static void Init(bool useAvg, int32_t avgCount);
  // FPS 0, MinFPS 300, MaxFPS 0.
  static void Clear();
  static void AddOnChangeFrameListener(engine::Action<float> listener);
  static void RemoveOnChangeFrameListener(const engine::Action<float>& listener);
  static void RemoveallOnChangeFrameListeners();

  static bool Visible();
  static void SetVisible(bool visible);
  static float FPS();
  static float MinFPS();
  static float MaxFPS();
  static float OldAvgFPS();
  static float AvgFPS();
  static bool ValidAvgFPS();
  // The meter component, or null before Init.
  static _Comp* Comp();
};

}  // namespace Velmorant::Util
