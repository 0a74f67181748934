#pragma once

#include <vector>

#include "sdk/core/ScriptedPort.h"
#include "sdk/social/ISocial.h"

namespace sdk {

// Test double of the social service. Init waits until the test completes it.
class ScriptedSocial final : public ISocial, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  void SetInitialized(bool initialized) { _initialized = initialized; }
  // Marks the service initialised and runs every waiting Init completion at the next drain.
  bool CompleteInit();

  bool IsInitialized() const override { return _initialized; }
  void Init(InitCompletion completion) override;
  void ActivateApp() override { Record("ActivateApp"); }
  void SetAdvertiserTrackingEnabled(bool enabled) override {
    Record("SetAdvertiserTrackingEnabled", enabled);
  }

 private:
  bool _initialized = false;
  std::vector<InitCompletion> _pendingInits;
};

}  // namespace sdk
