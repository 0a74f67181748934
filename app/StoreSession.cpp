/*
 * Sets up an offline runtime for one run and drives it frame by frame. The constructor fixes the
 * clock, builds the runtime, attaches the log counter, applies the settings and loads the boot
 * scene; it stops at the first failure with the reason kept and the session not opened. StepFrame
 * then gives input, advances the engine, redirects scene loads and lets the report look at the
 * result. A kit scene swaps both the autopilot and the store report for its own player, so one
 * pair works in a session.
 */
#include "app/StoreSession.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "app/RunnerClock.h"
#include "engine/content/ContentScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/services/json/JsonRecordReader.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/Loader.h"

namespace store::app {

namespace {

// A release version: the app refuses to run a version that is not one.
constexpr const char* kVersion = "1.0.0";

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path a = std::filesystem::weakly_canonical(file, error);
  const std::filesystem::path b = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  // The paths are compared part by part, not as text: /run/content leads /run/content/s.json, but
  // not /run/content2/s.json, where the second part differs. The file is inside when all parts of
  // the folder are matched.
  auto [end, at] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

// Reads the overlay onto the packaged build settings; false with `error` set when it cannot.
bool ApplySettingsOverlay(const RunOptions& options, std::string& error) {
  if (!options.settingsOverlay) return true;
  const std::filesystem::path& path = *options.settingsOverlay;
  if (IsInside(path, options.contentPath)) {
    error = "the settings overlay must not lie under the content folder: " + path.string();
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "the settings overlay cannot be read: " + path.string();
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // Parsing without exceptions turns broken text into a value that is no object, so the test below
  // covers both cases.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    error = "the settings overlay is not a JSON object: " + path.string();
    return false;
  }
  // The overlay is read onto a copy of the current settings, so fields it doesn't name keep their
  // packaged values.
  Velmorant::BuildTools::BuildSetting values = Velmorant::BuildTools::BuildSetting::singleton();
  engine::FromJsonValue(json, values);
  Velmorant::BuildTools::BuildSetting::Apply(std::move(values));
  return true;
}

// Inactive loaders count too, and one in either the persistent or the active scene is enough.
bool HasLoader() {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  for (engine::Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) {
      if (!scene->Root(i).GetGameObject().GetComponentsInChildren<Velmorant::Core::Loader>(true).empty())
        return true;
    }
  }
  return false;
}

}  // namespace

// Counts warnings and errors and shows them on stderr; the game's information lines stay out, so
// stdout holds the run's own lines only.
class StoreSession::LogCounter final : public engine::LogSink {
 public:
  explicit LogCounter(bool echo) : _echo(echo) {}
  void Write(engine::LogLevel level, const std::string& message, const std::string& stack) override {
    if (level == engine::LogLevel::Info) return;
    if (level == engine::LogLevel::Warning) {
      ++warnings;
    } else if (errors++ == 0) {
      // The counter is raised after the comparison, so only the first error's text is kept;
      // StoreSession adds it to its own failure text.
      firstError = message;
    }
    // The echo option is tested after counting, so silencing the output doesn't change the totals.
    if (!_echo) return;
    std::fprintf(stderr, "%s: %s\n", engine::LogLevelName(level), message.c_str());
    if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
  }
  int32_t warnings = 0;
  int32_t errors = 0;
  std::string firstError;

 private:
  bool _echo;
};

StoreSession::StoreSession(const RunOptions& options)
    : _useAutopilot(options.autopilot), _scene(options.scene) {
  if (const std::optional<KitPlay::Scene> kit = KitPlay::Find(options.scene))
    _kit = std::make_unique<KitPlay>(*kit);
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentPath = options.contentPath;
  runtimeOptions.dataPath = options.dataPath;
  runtimeOptions.randomSeed = options.seed;
  runtimeOptions.application.Version = kVersion;
  runtimeOptions.application.ProductName = "Store Idle";
  const std::optional<int64_t> clockStart = RunnerClock::Start(options.dataPath, options.away, _error);
  // Returning here leaves the runtime and the log counter unset, so no frame may be stepped and no
  // counts asked for.
  if (!clockStart) return;
  runtimeOptions.virtualWallClockStartUtcSeconds = *clockStart;
  _runtime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
  _log = std::make_unique<LogCounter>(options.echoLog);
  // Attached before anything is loaded, so errors from the first load reach the failure text
  // below.
  _runtime->GetLog().AddSink(*_log);

  // The component names must be known before the boot scene is loaded, since content refers to
  // components by name.
  RegisterAllComponents();
  // The chain stops at the first failure, and the settings come first so that the boot scene's
  // objects find them applied.
  if (!ApplySettingsOverlay(options, _error) || !engine::ContentScenes::Install() ||
      !_runtime->Scenes().LoadScene(0)) {
    // A failed overlay has already set its own text, which is kept.
    if (_error.empty()) _error = "the build list or its first scene cannot be loaded";
    if (!_log->firstError.empty()) _error += ": " + _log->firstError;
    return;
  }
  _opened = true;
}

StoreSession::~StoreSession() {
  // Without a clock start there is no runtime and no sink to remove. Otherwise the sink is
  // detached while both objects still exist.
  if (_runtime) _runtime->GetLog().RemoveSink(*_log);
}

void StoreSession::StepFrame() {
  if (_useAutopilot) {
    if (_kit) {
      _kit->Step();
    } else {
      _autopilot.Step();
    }
  }
  // The step is fixed and not measured, so the simulated time doesn't depend on the machine's
  // speed.
  _runtime->Step(1.0f / kFramesPerSecond);
  engine::SceneManager& scenes = _runtime->Scenes();
  // Without an app loader in the boot scene the session opens the loading scene as it would.
  if (!_bootChecked) {
    // Checked once, after the first frame, so the boot scene's objects have had a step to set
    // themselves up.
    _bootChecked = true;
    if (scenes.ActiveScene().BuildIndex() == 0 && !HasLoader()) scenes.LoadScene(1);
  }
  // The boot scene's request for the loading scene becomes one for the named scene.
  if (!_scene.empty() && scenes.ActiveScene().BuildIndex() == 0 && scenes.HasPendingLoad()) {
    // Coming after the loader check, this also redirects a request left pending there. Clearing
    // the name makes it happen once, so later loads go where the game sends them.
    scenes.LoadScene(_scene);
    _scene.clear();
  }
  if (_kit) {
    _kit->Observe();
  } else {
    _report.Observe();
  }
}

int32_t StoreSession::Warnings() const {
  return _log->warnings;
}

int32_t StoreSession::Errors() const {
  return _log->errors;
}

const std::string& StoreSession::FirstError() const {
  return _log->firstError;
}

}  // namespace store::app
