#pragma once

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "sdk/core/EventLog.h"
#include "sdk/review/IInAppReview.h"

namespace sdk {

// No review service on this machine: every request fails with kServiceUnavailable, so no flow is
// ever launched; a launch asked for anyway fails with the same code.
class OfflineInAppReview final : public IInAppReview {
 public:
  static constexpr int32_t kServiceUnavailable = 1;

  OfflineInAppReview(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  void RequestReviewFlow(RequestCompletion completion) override;
  void LaunchReviewFlow(ReviewFlow flow, LaunchCompletion completion) override;

 private:
  engine::MainThreadQueue& _queue;
  EventLog _log;
};

}  // namespace sdk
