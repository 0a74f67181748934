/*
 * Exercises the loader that fetches images by URL, shares downloads in progress and caches results
 * in memory and on disk. The fixture hands the loader a scripted HTTP client, so a test decides
 * when and how a request ends, while game time moves through the runtime's steps. A load that
 * needs the network delivers during a later step, whereas one served from a cache calls back
 * before Load returns. The last test uses a real client and two successive runtimes over one
 * folder, so the second run depends on what the first one wrote.
 */
#include "CoreLib/Runtime/Core/KImageLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CoreLib/Runtime/Core/ImageCatalog.h"
#include "CoreLib/Runtime/Core/KFileIO.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/encoding/Digest.h"
#include "sdk/capture/TextureCodec.h"
#include "sdk/http/HttpClient.h"
#include "sdk/http/ScriptedHttpClient.h"
#include "tests/corelib/FramePumpTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace vn::corelib {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::IsEmpty;

// Encodes a real PNG, so the loader's decoder gets valid input. The pixels are one flat colour;
// the tests tell images apart by width and height.
std::string PngOf(int32_t width, int32_t height) {
  engine::Texture2D texture(width, height);
  std::vector<engine::ui::Color> pixels(static_cast<size_t>(width * height), {0.2f, 0.4f, 0.6f, 1});
  texture.SetPixels(pixels);
  const auto bytes = sdk::TextureCodec::EncodeToPNG(texture);
  return std::string(bytes->begin(), bytes->end());
}

// Binary mode keeps the bytes as they are on disk, which the exact text comparison needs. A file
// that can't be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class KImageLoaderTest : public testing::FramePumpTest {
 protected:
  // Members are built before the constructor body runs, so the address of http is already good
  // here although it is declared further down.
  KImageLoaderTest() { KImageLoader::SetHttpClient(&http); }

  // The callback keeps a reference to the vector, so the vector has to outlive the pending load.
  KImageLoader::OnComplete Receive(std::vector<KImageLoader::Texture>& into) {
    return [&into](KImageLoader::Texture texture) { into.push_back(std::move(texture)); };
  }

  sdk::ScriptedHttpClient http;
};

TEST_F(KImageLoaderTest, ADownloadArrivesAtTheFirstOneSecondPollAfterItIsDone) {
  std::vector<KImageLoader::Texture> got;
  // Both loads must pass this same callback object, because the single delivery checked below
  // relies on the loader recognising the repeat.
  const KImageLoader::OnComplete once = Receive(got);
  KImageLoader::Load("http://img/a", once);
  KImageLoader::Load("http://img/a", once);  // joined, held once
  ASSERT_EQ(http.Calls().size(), 1u);
  EXPECT_EQ(http.Calls()[0].timeout, std::chrono::seconds(30));
  EXPECT_TRUE(KImageLoader::IsLoading("http://img/a"));
  for (int i = 0; i < 23; ++i) runtime.Step(0.1f);  // 2.3 s
  // Finishing between two polls shows that the end of the request does not deliver by itself: 2.3
  // s plus six steps is 2.9 s, and the seventh step reaches the poll at 3.0 s.
  http.Finish(0, 200, PngOf(3, 2));
  for (int i = 0; i < 6; ++i) runtime.Step(0.1f);  // 2.9 s: no poll yet
  EXPECT_THAT(got, IsEmpty());
  runtime.Step(0.1f);  // 3.0 s
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->Width(), 3);
  EXPECT_FALSE(KImageLoader::IsLoading("http://img/a"));

  std::vector<KImageLoader::Texture> again;
  KImageLoader::Load("http://img/a", Receive(again));  // from memory, within the call
  EXPECT_EQ(again, got);
  EXPECT_EQ(http.Calls().size(), 1u);
}

TEST_F(KImageLoaderTest, FailedDownloadsCallNothingAndTheUrlCanLoadAgain) {
  std::vector<KImageLoader::Texture> got;
  KImageLoader::Load("http://img/status", Receive(got));
  KImageLoader::Load("http://img/junk", Receive(got));
  KImageLoader::Load("http://img/silent", Receive(got));
  // Finish takes the position of the request in call order: 0 is the status URL and 1 the junk
  // one. Request 2 is left open so that it runs into the time limit.
  http.Finish(0, 404, "gone");
  http.Finish(1, 200, "not an image");
  // 31 s of game time, just past the loader's limit of 30 s.
  for (int i = 0; i < 31; ++i) runtime.Step(1);
  EXPECT_THAT(got, IsEmpty());
  EXPECT_THAT(Warnings(), Contains("LoadImageRoutine error: HTTP status 404\nhttp://img/status"));
  EXPECT_THAT(Warnings(), Contains("LoadImageRoutine error: the answer is not an image\nhttp://img/junk"));
  EXPECT_THAT(Warnings(), Contains("LoadImageRoutine error: timed out\nhttp://img/silent"));
  EXPECT_FALSE(KImageLoader::IsLoading("http://img/silent"));

  KImageLoader::SetHttpClient(nullptr);
  // The URL that got a 404 is loaded again. The new warning shows that the failure left no pending
  // entry for this load to join.
  KImageLoader::Load("http://img/status", Receive(got));
  EXPECT_THAT(Warnings(), Contains("LoadImageRoutine error: no HTTP client\nhttp://img/status"));

  log.Clear();
  // An empty URL is reported at info level, not as a warning, and its callback isn't run.
  KImageLoader::Load("", Receive(got));
  EXPECT_THAT(log.Messages(engine::LogLevel::Info), Contains("Can not load a null url!"));
  EXPECT_THAT(got, IsEmpty());
}

TEST_F(KImageLoaderTest, AVanishedOrCorruptCacheFileIsDownloadedAgain) {
  const std::string url = "http://img/cached";
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  ASSERT_TRUE(KImageLoader::Catalog().Add2Cache(texture, url));
  const std::string file = KImageLoader::Catalog().GetLocalPath(url).value();
  Pass();
  // With the texture still in memory the loader could answer without opening the file, so the
  // memory copy goes before the file is damaged.
  KImageLoader::Catalog().ReleaseRAM();
  ASSERT_TRUE(KFileIO::WriteText(file, "corrupt", false));
  KImageLoader::Load(url, nullptr);
  EXPECT_EQ(http.Calls().size(), 1u);
  // The request is still open at this point, and meanwhile the catalogue must not hand out the
  // corrupt image.
  EXPECT_FALSE(KImageLoader::Catalog().Get(url));

  ASSERT_TRUE(KImageLoader::Catalog().Add2Cache(texture, "http://img/vanished"));
  KImageLoader::Catalog().ReleaseRAM();
  ASSERT_TRUE(
      KFileIO::DeleteFile(KImageLoader::Catalog().GetLocalPath("http://img/vanished").value(), false));
  KImageLoader::Load("http://img/vanished", nullptr);
  EXPECT_EQ(http.Calls().size(), 2u);
}

TEST_F(KImageLoaderTest, ACataloguePathOutsideTheStoreIsRefusedAndTheImageFetched) {
  // The catalogue file is in place before the first load, which then finds an entry for its URL
  // whose path climbs out of the store.
  ASSERT_TRUE(KFileIO::WriteText(
      "image_catalog.json", R"({"_entries":[{"hash":"http://img/x","localPath":"../outside.png"}]})", false));
  KImageLoader::Load("http://img/x", nullptr);
  EXPECT_THAT(Warnings(), Contains("Path outside the file store: ../outside.png"));
  EXPECT_EQ(http.Calls().size(), 1u);
}

// Over loopback through the real client, then a fresh runtime over the same folder.
TEST(KImageLoaderLoopback, DownloadsAreCachedOnDiskAndFoundByALaterRun) {
  sdk::testing::LoopbackHttpServer server({404, "", false});
  server.SetResponse("/pic.png", {200, PngOf(4, 2), false});
  const std::string url = server.Url("/pic.png");
  // The process id keeps test processes that run at the same time in separate folders. What an
  // earlier process with the same id left behind is removed before the start.
  const fs::path folder = fs::temp_directory_path() / ("kimageloader-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  engine::RuntimeOptions options;
  options.dataPath = folder;
  const std::string md5 = engine::Md5Hex(url);
  {
    engine::Runtime runtime(options);
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    // Declared after the runtime, so it is destroyed before the runtime whose main thread it was
    // given.
    sdk::HttpClient client(runtime.MainThread());
    KImageLoader::SetHttpClient(&client);
    std::vector<KImageLoader::Texture> got;
    const KImageLoader::OnComplete callback = [&](KImageLoader::Texture t) { got.push_back(std::move(t)); };
    KImageLoader::Load(url, callback);
    KImageLoader::Load(url, callback);
    // Short frames with a real pause each: the download has seconds of real time before the
    // loader's 30 s of game time run out, even on a busy machine.
    for (int i = 0; i < 2900 && got.empty(); ++i) {
      // 2900 frames of 0.01 s are 29 s of game time, below the 30 s limit, and the pauses add up
      // to at least 5.8 s of real time.
      runtime.Step(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->Width(), 4);
    runtime.Step(0.5f);  // the catalogue's save
    EXPECT_TRUE(fs::exists(folder / "KFileIO" / (md5 + ".png")));
    // The entry holds the bare file name, relative to the store folder, and not an absolute path.
    EXPECT_EQ(ReadFile(folder / "KFileIO" / "image_catalog.json"),
              R"({"_entries":[{"hash":")" + url + R"(","localPath":")" + md5 + R"(.png"}]})");
  }
  {
    engine::Runtime runtime(options);
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    // No answer is scripted for this client, so a load that went to the network would leave a
    // recorded call and deliver nothing.
    sdk::ScriptedHttpClient none;
    KImageLoader::SetHttpClient(&none);
    std::vector<KImageLoader::Texture> got;
    KImageLoader::Load(url, [&](KImageLoader::Texture t) { got.push_back(std::move(t)); });
    // No frame has been stepped since Load, so the image was read from disk and delivered within
    // the call.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->Height(), 2);
    EXPECT_TRUE(none.Calls().empty());
  }
  // One request in total covers the two joined loads of the first run and the load of the second.
  EXPECT_EQ(server.Requests().size(), 1u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vn::corelib
