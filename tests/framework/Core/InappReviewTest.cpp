/*
 * Checks the in-app review flow from one Show() call: an analytics event, a request for a review
 * flow and, if one is granted, its launch. The scripted review port holds each answer until the
 * test completes it, and a runtime step then lets the flow go on. Results are read from the port
 * calls and from the log lines.
 */
#include "framework/Core/InappReview.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "sdk/review/OfflineInAppReview.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"

namespace {

using Velmorant::Core::InappReview;
using Lines = std::vector<std::string>;
using RequestResult = sdk::IInAppReview::RequestResult;

class InappReviewTest : public Velmorant::testing::AnalyticsTest {
 protected:
  InappReviewTest() {
    // Sender start-up may leave port calls behind; clearing them lets a test compare the whole
    // call list.
    Velmorant::LaunchOps::AnalyticsSender::Init();
    ports.ClearCalls();
  }

  // The review lines of the log, in order.
  Lines ReviewLines() const {
    Lines lines;
    for (const std::string& message : log.Messages(engine::LogLevel::Info)) {
      if (message.rfind("Review - ", 0) == 0) lines.push_back(message);
    }
    return lines;
  }
};

TEST_F(InappReviewTest, TheRatingPromptEventGoesOutBeforeTheFlowRequest) {
  InappReview::Show();
  EXPECT_EQ(ports.Calls(),
            (Lines{R"(app.LogEvent("prompt_ratings", []))",
                   R"(liveops.SendCustomEvent("prompt_ratings", []))", "review.RequestReviewFlow()"}));
  // The log stops at the wait because nothing has answered the request yet.
  EXPECT_EQ(ReviewLines(), (Lines{"Review - Request", "Review - Wait"}));
}

TEST_F(InappReviewTest, AFailedRequestLogsItsCodeAndNeverLaunches) {
  InappReview::Show();
  // No flow and code 7: the code must reach the log and the request must stay the last port call.
  ASSERT_TRUE(ports.review->CompleteRequest(RequestResult{std::nullopt, 7}));
  runtime.Step();
  EXPECT_EQ(ReviewLines(),
            (Lines{"Review - Request", "Review - Wait", "Review - Complete", "Review - ErrorCode : $7"}));
  EXPECT_EQ(ports.Calls().back(), "review.RequestReviewFlow()");
  EXPECT_FALSE(ports.review->CompleteLaunch(std::nullopt)) << "no launch is pending";
}

TEST_F(InappReviewTest, AGrantedRequestLaunchesAndAFailedLaunchSaysSo) {
  struct Case {
    std::optional<int32_t> launchError;
    Lines launchLines;
  };
  for (const Case& c :
       {Case{std::nullopt, {"Review - LaunchReviewFlow - complete"}},
        Case{3,
             {"Review - LaunchReviewFlow - complete", "Review - LaunchReviewFlow - ErrorLaunchingFlow"}}}) {
    // Both cases share one fixture, so log and calls are emptied before each.
    log.Clear();
    ports.ClearCalls();
    InappReview::Show();
    ASSERT_TRUE(ports.review->CompleteRequest(RequestResult{sdk::IInAppReview::ReviewFlow{42}, 0}));
    runtime.Step();
    // The granted flow's 42 must be handed on to the launch.
    EXPECT_EQ(ports.Calls().back(), "review.LaunchReviewFlow(42)");
    ASSERT_TRUE(ports.review->CompleteLaunch(c.launchError));
    runtime.Step();
    Lines expected{"Review - Request", "Review - Wait", "Review - Complete", "Review - LaunchReviewFlow"};
    // The completion line appears in both cases; a launch error only adds a line after it.
    expected.insert(expected.end(), c.launchLines.begin(), c.launchLines.end());
    EXPECT_EQ(ReviewLines(), expected) << c.launchError.value_or(0);
  }
}

TEST_F(InappReviewTest, OfflineTheServiceIsUnavailableWithCodeOne) {
  // Replaces the scripted port, so the request is answered without the test completing it.
  Velmorant::Core::AppPorts::Install(std::make_shared<sdk::OfflineInAppReview>(
      runtime.MainThread(), runtime.GetFiles().PersistentDataPath() / "review.log"));
  InappReview::Show();
  runtime.Step();
  EXPECT_EQ(ReviewLines(),
            (Lines{"Review - Request", "Review - Wait", "Review - Complete", "Review - ErrorCode : $1"}));
}

}  // namespace
