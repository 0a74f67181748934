/*
 * Runs the review request as a chain of callbacks: Show asks for a flow, OnRequestComplete
 * launches it if one was granted, and OnLaunchComplete logs the end. Failures only reach the log.
 */
#include "framework/Core/InappReview.h"

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::Core {

namespace {

constexpr const char* kPromptRatingsEvent = "prompt_ratings";

void Info(std::string message) {
  engine::Runtime::Current().GetLog().Info(std::move(message));
}

void OnLaunchComplete(std::optional<int32_t> errorCode) {
  Info("Review - LaunchReviewFlow - complete");
  if (errorCode) Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

void OnRequestComplete(const sdk::IInAppReview::RequestResult& result) {
  Info("Review - Complete");
  // Both conditions must hold: a flow that comes with a nonzero error code is not launched, and
  // code 0 without a flow also stops here.
  if (!result.Flow || result.ErrorCode != 0) {
    Info(engine::Format("Review - ErrorCode : ${0}", result.ErrorCode));
    return;
  }
  Info("Review - LaunchReviewFlow");
  AppPorts::Review().LaunchReviewFlow(*result.Flow, OnLaunchComplete);
}

}  // namespace

void InappReview::Show() {
  LaunchOps::AnalyticsSender::CustomEvent().Send(kPromptRatingsEvent);
  Info("Review - Request");
  AppPorts::Review().RequestReviewFlow(OnRequestComplete);
  Info("Review - Wait");
}

}  // namespace Velmorant::Core
