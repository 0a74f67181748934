#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/ContentScenes.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"

namespace Kestrolane::testing {

// A runtime over a fresh content folder and a data folder that outlives the runtime (for restarts),
// with the packages' and the game's types registered. The build list holds "scenes/Boot",
// "scenes/Loading" and the store scenes "scenes/Store0" to "scenes/Store2", at indices 0 to 4.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : root(MakeFolder("content")), data(MakeFolder("data")) {
    Write(
        "build.json",
        R"({"scenes": [{"name": "Boot", "path": "scenes/Boot"}, {"name": "Loading", "path": "scenes/Loading"},
              {"name": "Store0", "path": "scenes/Store0"}, {"name": "Store1", "path": "scenes/Store1"},
              {"name": "Store2", "path": "scenes/Store2"}]})");
    Start();
  }
  ~GameTest() override {
    Stop();
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(data);
  }

  // From now on (this run included, which restarts) the wall clock reads `utcSeconds`, and then
  // whatever `wallClockSeconds` is set to.
  void UseWallClock(int64_t utcSeconds) {
    wallClockSeconds = utcSeconds;
    Restart();
  }

  // Ends this run (nothing more is written) and starts a fresh one on the same folders.
  void Restart() {
    Stop();
    Start();
  }

  void Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Copies every file of `folder` (a content fixture under tests/) into the content folder, over
  // the files of the same name.
  void CopyContent(const std::filesystem::path& folder) const {
    std::filesystem::copy(
        folder, root,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // Writes a shared-variable asset file at assets/<name>.asset.json.
  void WriteVariable(const std::string& name, const std::string& kind, const std::string& id,
                     const std::string& extra = {}) const {
    Write("assets/" + name + ".asset.json",
          R"({"kind": ")" + kind + R"(", "name": ")" + name + R"(", "id": ")" + id + "\"" + extra + "}");
  }

  // Loads a scene of the build list by path and steps one frame.
  bool OpenScene(const std::string& path) {
    if (!_installed) _installed = engine::ContentScenes::Install();
    if (!runtime->Scenes().LoadScene(path)) return false;
    runtime->Step();
    return runtime->Scenes().ActiveScene().Path() == path;
  }

  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step();
  }

  std::vector<std::string> Messages(engine::LogLevel level) const { return log.Messages(level); }
  engine::KeyValueStore& Store() { return runtime->Preferences(); }

  std::filesystem::path root;
  std::filesystem::path data;
  std::unique_ptr<engine::Runtime> runtime;
  engine::CaptureLogSink log;
  // The fixed wall clock of UseWallClock, in UTC Unix seconds, and its local offset.
  std::optional<int64_t> wallClockSeconds;
  int32_t wallClockOffsetSeconds = 0;

 private:
  void Start() {
    engine::RuntimeOptions options;
    options.contentPath = root;
    options.dataPath = data;
    if (wallClockSeconds) {
      options.wallClock = [this] {
        return engine::WallClockReading{*wallClockSeconds * 1000000, wallClockOffsetSeconds};
      };
    }
    runtime = std::make_unique<engine::Runtime>(options);
    runtime->GetLog().AddSink(log);
    packages::RegisterPackageComponents();
    RegisterGameComponents();
    _installed = false;
  }
  void Stop() {
    if (!runtime) return;
    runtime->GetLog().RemoveSink(log);
    runtime.reset();
    log.Clear();
  }

  static std::filesystem::path MakeFolder(const char* what) {
    static int made = 0;
    auto path =
        std::filesystem::temp_directory_path() /
        ("game-test-" + std::string(what) + "-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }

  bool _installed = false;
};

}  // namespace Kestrolane::testing
