/*
 * Requests and launches are recorded and parked in two separate queues, until CompleteRequest or
 * CompleteLaunch hands the oldest one to PostCompletion with the test's answer.
 */
#include "sdk/review/ScriptedInAppReview.h"

#include <utility>

namespace sdk {
namespace {

// The deque must not be empty, so both callers check first. The element is moved out before
// pop_front destroys it.
template <class Completion>
Completion TakeOldest(std::deque<Completion>& pending) {
  Completion oldest = std::move(pending.front());
  pending.pop_front();
  return oldest;
}

}  // namespace

// Returns false when no request is waiting, and posts nothing.
bool ScriptedInAppReview::CompleteRequest(const RequestResult& result) {
  if (_pendingRequests.empty()) return false;
  PostCompletion(TakeOldest(_pendingRequests), result);
  return true;
}

bool ScriptedInAppReview::CompleteLaunch(std::optional<int32_t> errorCode) {
  if (_pendingLaunches.empty()) return false;
  PostCompletion(TakeOldest(_pendingLaunches), errorCode);
  return true;
}

void ScriptedInAppReview::RequestReviewFlow(RequestCompletion completion) {
  Record("RequestReviewFlow");
  _pendingRequests.push_back(std::move(completion));
}

void ScriptedInAppReview::LaunchReviewFlow(ReviewFlow flow, LaunchCompletion completion) {
  Record("LaunchReviewFlow", flow.Id);
  _pendingLaunches.push_back(std::move(completion));
}

}  // namespace sdk
