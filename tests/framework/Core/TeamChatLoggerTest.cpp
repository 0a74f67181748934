/*
 * Checks the error reporter that posts to a chat service: a headline, then a thread message under
 * it, then a screenshot. The posts are chained, since each waits for the answer to the one before,
 * so a test decides how far a report gets by what it answers through the HTTP double. The fixture
 * starts the app, whose routines carry the reports across frames. The tests then look at the
 * recorded calls, the reporter's own warnings and the crash log.
 */
#include "framework/Core/TeamChatLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Wait.h"
#include "sdk/capture/PngCodec.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Velmorant::Core::App;
using Velmorant::Core::TeamChatLogger;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The ts in this answer is what the thread message must send back as thread_ts.
constexpr const char* kThreadAnswer = R"({"ok": true, "ts": "1700000000.0001"})";

class TeamChatLoggerTest : public Velmorant::testing::BootTest {
 protected:
  explicit TeamChatLoggerTest(bool dev = true) : BootTest(dev) {
    // The app object runs the reports; its boot waits on silent doubles and writes no error.
    MakeApp();
  }
  // The index is the position in http->Calls(), so the post must already have been made. The
  // report picks the answer up in a later frame, so callers run Frame or Seconds afterwards.
  void Answer(size_t index, long status, std::string body, std::string error = {}) {
    http->Answer(runtime.MainThread(), index, status, std::move(body), std::move(error));
  }
  size_t Posts(const std::string& path) const {
    size_t count = 0;
    for (const auto& call : http->Calls()) count += call.url == "https://chat.example" + path ? 1 : 0;
    return count;
  }
  // Filters by the reporter's name, because the boot running in the background may log warnings of
  // its own.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& line : frames.lines) {
      if (line.level == engine::LogLevel::Warning &&
          line.message.find("TeamChatLogger") != std::string::npos) {
        out.push_back(line.message);
      }
    }
    return out;
  }
  // Answers every post as the chat service does, until the report ends.
  void AnswerAll() {
    // Counts along Calls(), so each post is answered once even though new ones appear while frames
    // run. The loop takes 5 s of frames however soon the report is over.
    size_t answered = 0;
    for (int i = 0; i < 64 * 5; ++i) {
      while (answered < http->Calls().size()) Answer(answered++, 200, kThreadAnswer);
      Frame();
    }
  }
};

TEST_F(TeamChatLoggerTest, AReportPostsTheHeadlineTheThreadAndTheScreenshotInOrder) {
  TeamChatLogger::Send("NullReference in Shelf", "at Shelf.Take\nat Client.Update");
  AnswerAll();
  ASSERT_EQ(http->Calls().size(), 3u);
  const auto& headline = http->Calls()[0];
  EXPECT_EQ(headline.url, "https://chat.example/api/chat.postMessage");
  EXPECT_EQ(headline.timeout, std::chrono::seconds(15));
  // Fields are compared as an ordered list, so moving a field in the request fails this check too.
  EXPECT_EQ(headline.form.Fields,
            (Fields{{"token", Velmorant::testing::kBootChatBotToken},
                    {"channel", "C0123456789"},
                    {"text", "`이슈 발생!`  Android  v1.2.0  Store Idle\n<@U0DEVELOPER>"},
                    {"attachments",
                     R"([{"color":"ff5040","title":"Exception type","text":"NullReference in Shelf"}])"},
                    {"icon_emoji", ":store:"},
                    {"username", "Store Idle"}}));
  const auto& thread = http->Calls()[1];
  ASSERT_EQ(thread.form.Fields.size(), 6u);
  EXPECT_EQ(thread.form.Fields[1], (std::pair<std::string, std::string>{"thread_ts", "1700000000.0001"}));
  // This is a raw string, so the \n in the call stack is a backslash and an n: the line break must
  // be escaped inside the JSON. The headline's text field above carries a real line break instead.
  EXPECT_EQ(thread.form.Fields[3].second,
            R"([{"color":"5040ff","title":"Device Name","text":"- Test Phone"},)"
            R"({"color":"5040ff","title":"Device Model","text":"- TP-1"},)"
            R"({"color":"5040ff","title":"Operating System","text":"- Android 14"},)"
            R"({"color":"50ff40","title":"Callstack","text":"at Shelf.Take\nat Client.Update"}])");
  const auto& upload = http->Calls()[2];
  EXPECT_EQ(upload.url, "https://chat.example/api/files.upload");
  EXPECT_EQ(upload.form.Fields[2], (std::pair<std::string, std::string>{"channels", "C0123456789"}));
  ASSERT_TRUE(upload.form.File);
  EXPECT_EQ(upload.form.File->Name, "file");
  EXPECT_EQ(upload.form.File->FileName, "screenshot.png");
  EXPECT_EQ(upload.form.File->ContentType, "image/png");
  std::string error;
  // Decoding shows that the uploaded bytes form a whole PNG; the size must then match what the
  // capture double delivers.
  const auto picture = sdk::PngCodec::Decode(upload.form.File->Bytes, sdk::PixelFormat::Rgb24, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->Width, sdk::StandInScreenCapture::kDefaultWidth);
  EXPECT_EQ(picture->Height, sdk::StandInScreenCapture::kDefaultHeight);
  EXPECT_TRUE(Warnings().empty());
}

// The stack decides what counts as a repeat, not the message: "again" with stack A is dropped. The
// counts are taken without running a frame, so the first post goes out within Send, and the second
// report does not wait for an answer to the first.
TEST_F(TeamChatLoggerTest, EachStackIsReportedOncePerRun) {
  TeamChatLogger::Send("first", "stack A");
  TeamChatLogger::Send("again", "stack A");
  EXPECT_EQ(Posts("/api/chat.postMessage"), 1u);
  TeamChatLogger::Send("other", "stack B");
  EXPECT_EQ(Posts("/api/chat.postMessage"), 2u);
}

// The status is 200, so it is the body that stops the report: without a readable ts there is no
// thread to post into.
TEST_F(TeamChatLoggerTest, AnAnswerThatIsNotJsonEndsTheReport) {
  TeamChatLogger::Send("boom", "stack");
  Answer(0, 200, "<html>ok</html>");
  Seconds(1.0f);
  EXPECT_EQ(http->Calls().size(), 1u);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("unreadable"), std::string::npos);
}

TEST_F(TeamChatLoggerTest, AFailedPostLogsOneWarningAndNoSecondReport) {
  TeamChatLogger::Send("boom", "stack");
  Answer(0, 500, "{}");
  Seconds(1.0f);
  EXPECT_EQ(http->Calls().size(), 1u);
  EXPECT_EQ(Warnings().size(), 1u);
  // Errors in the log are themselves sent as reports, as the log hook test shows, so a failure
  // logged as an error could start another report.
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "the reporter's failures are never errors";
}

// The address is changed after the app was made and still counts, so it is read when a report is
// sent. The refusal comes before any request is made.
TEST_F(TeamChatLoggerTest, AnAddressThatIsNotHttpsSendsNothing) {
  Velmorant::BuildTools::BuildSetting setting = Velmorant::testing::BootBuild();
  setting._chatBaseAddress = "http://chat.example";
  Velmorant::BuildTools::BuildSetting::Apply(setting);
  TeamChatLogger::Send("boom", "stack");
  EXPECT_TRUE(http->Calls().empty());
  EXPECT_EQ(Warnings().size(), 1u);
}

// Never ends by itself and keeps a reference across its waits, so the int must outlive the last
// frame that is run.
engine::Routine CountOn(int& frames) {
  while (true) {
    ++frames;
    co_await engine::WaitForNextFrame();
  }
}

TEST_F(TeamChatLoggerTest, APostHeldBackForTenSecondsBlocksNothing) {
  int other = 0;
  App::StartRoutine(CountOn(other));
  TeamChatLogger::Send("boom", "stack");
  Seconds(10.0f);
  // One count per frame for 10 s shows that other routines kept running while the post was open.
  EXPECT_GE(other, 10 * 64);
  EXPECT_EQ(http->Calls().size(), 1u);
  Answer(0, 200, kThreadAnswer);
  Frame();
  Frame();
  EXPECT_EQ(http->Calls().size(), 2u) << "the report goes on once the answer comes";
}

TEST_F(TeamChatLoggerTest, TheLogHookSendsErrorsAndExceptionsOnly) {
  runtime.GetLog().Info("fine");
  runtime.GetLog().Warning("careful");
  EXPECT_TRUE(http->Calls().empty());
  runtime.GetLog().Error("broken");
  runtime.GetLog().Exception("thrown", "at Somewhere");
  EXPECT_EQ(Posts("/api/chat.postMessage"), 2u);
  // Message and stack are joined with nothing in between, so "thrown" and "at Somewhere" become
  // "thrownat Somewhere". The plain error arrives without a stack.
  EXPECT_EQ(CallsOf("app"),
            (std::vector<std::string>{"app.LogCrash(\"broken\")", "app.LogCrash(\"thrownat Somewhere\")"}));
}

class TeamChatLoggerReleaseTest : public TeamChatLoggerTest {
 protected:
  TeamChatLoggerReleaseTest() : TeamChatLoggerTest(false) {}
};

// Tries both ways in, a direct Send and the log hook, and neither may make a request.
TEST_F(TeamChatLoggerReleaseTest, AReleaseBuildSendsNothing) {
  TeamChatLogger::Send("boom", "stack");
  runtime.GetLog().Error("broken");
  Seconds(1.0f);
  EXPECT_TRUE(http->Calls().empty());
  EXPECT_FALSE(TeamChatLogger::IsInited());
  EXPECT_EQ(CallsOf("app").size(), 1u) << "the crash log still gets the error";
}

}  // namespace
