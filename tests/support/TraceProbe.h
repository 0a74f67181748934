/*
 * Turns a behaviour's life-cycle callbacks into lines of text, so a test can compare the order of
 * hooks across several probes that share one vector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::testing {

// Records each life-cycle hook it gets as "<label>.<Hook>" into a shared trace.
class TraceProbe : public Behaviour {
 public:
  // The trace is held by reference and must outlive the probe, up to its last hook.
  TraceProbe(std::vector<std::string>& trace, std::string label) : _trace(trace), _label(std::move(label)) {}

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  // The application hooks go by shorter names, and this one includes its argument: label "a"
  // paused gives "a.Pause(true)".
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Record("Quit"); }

  void Record(const std::string& hook) { _trace.push_back(_label + "." + hook); }

 private:
  std::vector<std::string>& _trace;
  std::string _label;
};

}  // namespace engine::testing
