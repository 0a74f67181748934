#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace sdk {

// The platform's in-app review service: request a review flow, then launch it with what the
// request gave. The service alone decides whether a dialog appears; nothing comes back to the game.
class IInAppReview {
 public:
  // A granted request; launch it to let the service decide.
  struct ReviewFlow {
    int64_t Id = 0;
  };
  struct RequestResult {
    std::optional<ReviewFlow> Flow;  // absent on error
    int32_t ErrorCode = 0;
  };
  using RequestCompletion = std::function<void(const RequestResult&)>;
  // Empty when the launch completed normally.
  using LaunchCompletion = std::function<void(std::optional<int32_t> errorCode)>;

  virtual ~IInAppReview() = default;

  // Both completions run on the main thread at a later frame.
  virtual void RequestReviewFlow(RequestCompletion completion) = 0;
  virtual void LaunchReviewFlow(ReviewFlow flow, LaunchCompletion completion) = 0;
};

}  // namespace sdk
