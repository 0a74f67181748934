/*
 * Drives the scripted HTTP client as a game and a test would together: a request is recorded and
 * returned unfinished, the test answers it by its index, and the next runtime step completes it. A
 * 200 answer succeeds and a 503 answer counts as an error.
 */
#include "sdk/http/ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeTest.h"

namespace {

class ScriptedHttpClientTest : public engine::testing::RuntimeTest {};

TEST_F(ScriptedHttpClientTest, RecordsTheFormAndAnswersOnTheFollowingFrame) {
  sdk::ScriptedHttpClient http;
  sdk::HttpForm form;
  form.Fields = {{"token", "t"}, {"channel", "c"}};
  form.File = sdk::HttpFileField{"file", {1, 2, 3}, "shot.png", "image/png"};
  // Counts calls, so a completion that ran twice would be noticed.
  int completions = 0;
  const auto request = http.PostForm("https://chat.example/api", form, std::chrono::seconds(15),
                                     [&completions](const sdk::HttpRequest&) { ++completions; });
  ASSERT_EQ(http.Calls().size(), 1u);
  EXPECT_EQ(http.Calls()[0].method, "POST");
  EXPECT_EQ(http.Calls()[0].url, "https://chat.example/api");
  EXPECT_EQ(http.Calls()[0].form.Fields, form.Fields);
  ASSERT_TRUE(http.Calls()[0].form.File);
  EXPECT_EQ(http.Calls()[0].form.File->Bytes, (std::vector<uint8_t>{1, 2, 3}));

  // The 0 is the place of the request in Calls().
  http.Answer(runtime.MainThread(), 0, 200, R"({"ok":true})");
  EXPECT_FALSE(request->IsDone()) << "the answer waits for the next frame";
  runtime.Step();
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->HasError());
  EXPECT_EQ(request->Body(), R"({"ok":true})");
  EXPECT_EQ(completions, 1);

  const auto failed = http.Get("https://chat.example/x", std::chrono::seconds(1));
  // Index 1, because the answered POST keeps its place in Calls(). The 503 must be reported as an
  // error with its status still readable.
  http.Answer(runtime.MainThread(), 1, 503, "busy");
  runtime.Step();
  EXPECT_TRUE(failed->HasError());
  EXPECT_EQ(failed->Status(), 503);
}

}  // namespace
