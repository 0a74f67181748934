/*
 * Drives HttpClient against loopback servers and checks what the request object reports: status,
 * body and error text. A request reaches its server without help from the test, but its completion
 * is delivered through the MainThreadQueue, so the fixture's tests keep draining that queue until
 * the request is done. The shutdown test builds its own queue and client instead, because it has
 * to destroy the client while a request is still open.
 */
#include "sdk/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "tests/support/LoopbackHttpServer.h"

namespace sdk {
namespace {

using std::chrono::milliseconds;
using testing::LoopbackHttpServer;

class HttpClientTest : public ::testing::Test {
 protected:
  // Plays frames until `condition` holds. The real-time guard only keeps a broken client from
  // hanging the test; no test depends on how long a request takes.
  template <class Condition>
  void PlayFramesUntil(Condition condition) {
    auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < guard) {
      queue.Drain();
      std::this_thread::yield();
    }
    // A fatal assertion leaves only this helper, so after a time-out the calling test carries on
    // with its next line.
    ASSERT_TRUE(condition());
  }
  void PlayFramesUntilDone(const HttpRequest& request) {
    PlayFramesUntil([&] { return request.IsDone(); });
  }

  // Declared before the client that is built on it: members are destroyed in reverse order, so the
  // queue outlives the client.
  engine::MainThreadQueue queue;
  HttpClient client{queue};
};

TEST_F(HttpClientTest, PostsAMultipartFormWithTextFieldsAndOneFile) {
  LoopbackHttpServer server({200, R"({"ok":true,"ts":"1.2"})"});
  HttpForm form;
  form.Fields = {{"token", "t0k"}, {"channel", "C1"}, {"text", "line one\nline two"}};
  // The content includes a zero byte and 0xff, which a client treating the file as a C string or
  // as text would damage.
  form.File = HttpFileField{"file", {0x89, 'P', 'N', 'G', 0x00, 0xff}, "screenshot.png", "image/png"};

  auto request = client.PostForm(server.Url("/api/files.upload"), form, milliseconds(5000));
  PlayFramesUntilDone(*request);

  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), R"({"ok":true,"ts":"1.2"})");
  auto received = server.Requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].Method, "POST");
  EXPECT_EQ(received[0].Target, "/api/files.upload");
  EXPECT_NE(received[0].Headers.find("multipart/form-data; boundary="), std::string::npos);
  const std::string& body = received[0].Body;
  // Each search text runs from the field's name to the line break after its value, so a cut or
  // padded value is not found.
  size_t token = body.find("name=\"token\"\r\n\r\nt0k\r\n");
  size_t channel = body.find("name=\"channel\"\r\n\r\nC1\r\n");
  size_t text = body.find("name=\"text\"\r\n\r\nline one\nline two\r\n");
  size_t file = body.find("name=\"file\"; filename=\"screenshot.png\"\r\nContent-Type: image/png\r\n\r\n");
  // npos is the largest size_t, so once the file part is known to be found, the rising chain below
  // also proves that the other three were found.
  ASSERT_NE(file, std::string::npos);
  EXPECT_LT(token, channel);
  EXPECT_LT(channel, text);
  EXPECT_LT(text, file);
  // The explicit length of 6 keeps the bytes after the embedded zero, where a plain literal would
  // stop at 4.
  EXPECT_NE(body.find(std::string("\x89PNG\0\xff", 6), file), std::string::npos);
}

TEST_F(HttpClientTest, GetsTextAndRunsTheCompletionOnTheMainThreadAtTheNextFrame) {
  LoopbackHttpServer server({200, "name\tvalue\nIS_ON\t1\n"});
  std::optional<std::string> seen;
  std::thread::id ranOn;
  client.Get(server.Url("/tables/RemoteConfig"), milliseconds(0), [&](const HttpRequest& done) {
    EXPECT_TRUE(done.IsDone());
    seen = done.Body();
    ranOn = std::this_thread::get_id();
  });
  // The callback runs inside Drain, so by the time this condition is tested again both `seen` and
  // `ranOn` are set.
  PlayFramesUntil([&] { return seen.has_value(); });

  EXPECT_EQ(seen, "name\tvalue\nIS_ON\t1\n");
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].Method, "GET");
}

TEST_F(HttpClientTest, ReportsFailuresInTheRequestInsteadOfRaising) {
  LoopbackHttpServer failing({500, "internal"});
  LoopbackHttpServer silent({200, "", true});
  std::string refusedUrl;
  {
    // The server lives only for this block; its address is kept and used after it has closed,
    // which gives the refused connection.
    LoopbackHttpServer closed({200, ""});
    refusedUrl = closed.Url("/");
  }

  struct Case {
    const char* what;
    std::string url;
    // Stays 0 where no HTTP response came back; only the first case gets a real status.
    long status;
    std::string errorPart;
  };
  for (const Case& c :
       {Case{"error status", failing.Url("/api/chat.postMessage"), 500, "500"},
        Case{"time-out", silent.Url("/slow"), 0, "timed out"}, Case{"refused connection", refusedUrl, 0, ""},
        Case{"not an http address", "file:///etc/hostname", 0, ""}}) {
    SCOPED_TRACE(c.what);
    // The 300 ms limit is what ends the silent server's case, since that server never answers.
    auto request = client.PostForm(c.url, HttpForm{{{"text", "x"}}, std::nullopt}, milliseconds(300));
    PlayFramesUntilDone(*request);
    EXPECT_TRUE(request->HasError());
    EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << request->Error();
    EXPECT_EQ(request->Status(), c.status);
  }
}

TEST_F(HttpClientTest, TheErrorStatusBodyIsKept) {
  LoopbackHttpServer failing({404, R"({"ok":false,"error":"channel_not_found"})"});
  auto request = client.Get(failing.Url("/api/chat.postMessage"), milliseconds(5000));
  PlayFramesUntilDone(*request);
  EXPECT_TRUE(request->HasError());
  // A service's own error code travels in the body, so callers can still read it although HasError
  // is true.
  EXPECT_EQ(request->Body(), R"({"ok":false,"error":"channel_not_found"})");
}

// The 301 is itself the final result: the request ends with that status and an error naming it.
TEST_F(HttpClientTest, ARedirectIsAnErrorWithItsStatus) {
  LoopbackHttpServer moved({301, "moved elsewhere"});
  auto request = client.Get(moved.Url("/old"), milliseconds(5000));
  PlayFramesUntilDone(*request);
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Status(), 301);
  EXPECT_NE(request->Error().find("301"), std::string::npos) << request->Error();
}

TEST_F(HttpClientTest, ABodyPastTheRequestsLimitStopsTheTransferWithAnError) {
  const std::string big(256 * 1024, 'x');
  LoopbackHttpServer announced({200, big});
  // With no length sent ahead, the excess shows only as bytes arrive, so the limit must also hold
  // during the transfer.
  LoopbackHttpServer unannounced({200, big, false, true});
  for (const LoopbackHttpServer* server : {&announced, &unannounced}) {
    SCOPED_TRACE(server == &announced ? "with a length" : "without a length");
    auto limited = client.Get(server->Url("/big"), milliseconds(5000), nullptr, 1000);
    PlayFramesUntilDone(*limited);
    EXPECT_TRUE(limited->HasError());
    EXPECT_NE(limited->Error().find("larger than the limit of 1000 bytes"), std::string::npos)
        << limited->Error();
    EXPECT_LE(limited->Body().size(), 1000u);

    // The limit is inclusive: a body of 262,144 bytes passes under a limit of exactly 262,144.
    auto whole = client.Get(server->Url("/big"), milliseconds(5000), nullptr, big.size());
    PlayFramesUntilDone(*whole);
    EXPECT_FALSE(whole->HasError()) << whole->Error();
    EXPECT_EQ(whole->Body().size(), big.size());
  }
}

TEST(HttpClientShutdownTest, DestroyingTheClientAbortsARequestInFlightAtOnceAndDropsItsCompletion) {
  engine::MainThreadQueue queue;
  LoopbackHttpServer silent({200, "", true});
  bool completed = false;
  std::chrono::steady_clock::duration closing{};
  // Held in an optional so that reset() can destroy the client at a chosen moment, while the queue
  // and the server live on.
  std::optional<HttpClient> client(std::in_place, queue);
  client->Get(silent.Url("/never"), milliseconds(0), [&](const HttpRequest&) { completed = true; });
  while (silent.Requests().empty()) std::this_thread::yield();
  // Timing starts once the server has seen the request, so it measures closing with a transfer
  // truly under way.
  const auto start = std::chrono::steady_clock::now();
  client.reset();
  closing = std::chrono::steady_clock::now() - start;
  // A completion left in the queue would run here and set the flag, so the check below covers late
  // delivery too.
  queue.Drain();
  EXPECT_FALSE(completed);
  // The wait on the network is woken, not polled: far below libcurl's one-second progress tick
  // (the bound leaves room for a loaded machine).
  EXPECT_LT(closing, milliseconds(500));
}

}  // namespace
}  // namespace sdk
