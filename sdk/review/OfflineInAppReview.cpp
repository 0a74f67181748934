/*
 * Each call is logged, then answered with kServiceUnavailable through the main-thread queue
 * instead of in place.
 */
#include "sdk/review/OfflineInAppReview.h"

#include <utility>

namespace sdk {

OfflineInAppReview::OfflineInAppReview(engine::MainThreadQueue& queue, std::filesystem::path logPath)
    : _queue(queue), _log(std::move(logPath), "review") {}

void OfflineInAppReview::RequestReviewFlow(RequestCompletion completion) {
  _log.Record("RequestReviewFlow");
  // Invoking an empty std::function throws, so a call without a completion ends at its log entry.
  if (!completion) return;
  // The task owns the completion and captures nothing of this object.
  _queue.Post([completion = std::move(completion)] {
    completion(RequestResult{std::nullopt, kServiceUnavailable});
  });
}

void OfflineInAppReview::LaunchReviewFlow(ReviewFlow flow, LaunchCompletion completion) {
  _log.Record("LaunchReviewFlow", flow.Id);
  if (!completion) return;
  _queue.Post([completion = std::move(completion)] { completion(kServiceUnavailable); });
}

}  // namespace sdk
