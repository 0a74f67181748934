#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/MainThreadQueue.h"
#include "sdk/core/EventLog.h"
#include "sdk/social/ISocial.h"

namespace sdk {

// The social service offline: Init completes at the next frame and the calls go to the event log.
class OfflineSocial final : public ISocial {
 public:
  OfflineSocial(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  bool IsInitialized() const override { return *_initialized; }
  void Init(InitCompletion completion) override;
  void ActivateApp() override { _log.Record("ActivateApp"); }
  void SetAdvertiserTrackingEnabled(bool enabled) override {
    _log.Record("SetAdvertiserTrackingEnabled", enabled);
  }

 private:
  engine::MainThreadQueue& _queue;
  EventLog _log;
  // Shared with the queued completion, which may outlive this object.
  std::shared_ptr<bool> _initialized = std::make_shared<bool>(false);
};

}  // namespace sdk
