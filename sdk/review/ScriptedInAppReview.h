#pragma once

#include <deque>

#include "sdk/core/ScriptedPort.h"
#include "sdk/review/IInAppReview.h"

namespace sdk {

// Test double of the review service: requests and launches wait until the test answers them,
// oldest first, with a flow or an error code.
class ScriptedInAppReview final : public IInAppReview, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  bool CompleteRequest(const RequestResult& result);
  bool CompleteLaunch(std::optional<int32_t> errorCode);

  void RequestReviewFlow(RequestCompletion completion) override;
  void LaunchReviewFlow(ReviewFlow flow, LaunchCompletion completion) override;

 private:
  std::deque<RequestCompletion> _pendingRequests;
  std::deque<LaunchCompletion> _pendingLaunches;
};

}  // namespace sdk
