#include "app/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "app/Autopilot.h"
#include "app/StoreReport.h"
#include "app/StoreSnapshot.h"
#include "engine/content/ContentScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/services/json/JsonRecordReader.h"
#include "engine/services/text/NumberParse.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Core/Loader.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"

namespace store::app {

namespace {

// The store scenes run at 90 frames a second.
constexpr int32_t kFramesPerSecond = 90;
constexpr int64_t kFramesPerMinute = int64_t{kFramesPerSecond} * 60;
constexpr const char* kVersion = "1.0.0";

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path a = std::filesystem::weakly_canonical(file, error);
  const std::filesystem::path b = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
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
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    error = "the settings overlay is not a JSON object: " + path.string();
    return false;
  }
  Velmorant::BuildTools::BuildSetting values = Velmorant::BuildTools::BuildSetting::singleton();
  engine::FromJsonValue(json, values);
  Velmorant::BuildTools::BuildSetting::Apply(std::move(values));
  return true;
}

// Counts warnings and errors and shows them on stderr; the game's information lines stay out, so
// stdout holds the run's own lines only.
class RunLogSink final : public engine::LogSink {
 public:
  explicit RunLogSink(bool echo) : _echo(echo) {}
  void Write(engine::LogLevel level, const std::string& message, const std::string& stack) override {
    if (level == engine::LogLevel::Info) return;
    if (level == engine::LogLevel::Warning) {
      ++warnings;
    } else {
      if (errors++ == 0) firstError = message;
    }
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

// "--name value" with a number of minutes that is finite and not negative.
bool ReadMinutes(const std::string& name, const std::string& value, double& minutes, std::string& error) {
  const std::optional<double> parsed = engine::ParseDouble(value);
  if (!parsed || !std::isfinite(*parsed) || *parsed < 0) {
    error = name + " takes a number of minutes, not " + value;
    return false;
  }
  minutes = *parsed;
  return true;
}

bool ReadCount(const std::string& name, const std::string& value, int32_t& count, std::string& error) {
  const std::optional<int64_t> parsed = engine::ParseInt64(value);
  if (!parsed || *parsed < INT32_MIN || *parsed > INT32_MAX) {
    error = name + " takes a whole number, not " + value;
    return false;
  }
  count = static_cast<int32_t>(*parsed);
  return true;
}

// The store's state when the run ends, taken before the quit tears the scene down.
struct EndState {
  std::vector<StoreReport::Zone> zones;
  int32_t stars = 0;
};

void PrintSummary(std::ostream& out, const RunResult& result, const StoreReport& report,
                  const EndState& end) {
  out << "summary: frames=" << result.frames << " money=" << report.Money() << " earned=" << report.Earned()
      << " spent=" << report.Spent() << "\n";
  out << "zones:";
  if (end.zones.empty()) out << " none";
  for (const StoreReport::Zone& zone : end.zones) out << " " << zone.id << (zone.open ? ":open" : ":locked");
  out << "\n";
  out << "served=" << report.Served() << " stars=" << end.stars << "\n";
  out << "flushes=" << result.flushes << " warnings=" << result.warnings << " errors=" << result.errors
      << "\n";
}

}  // namespace

void RegisterAllComponents() {
  engine::RegisterWorldComponents();
  engine::RegisterUiComponents();
  packages::RegisterPackageComponents();
  vn::corelib::RegisterCoreLibComponents();
  Velmorant::Util::RegisterFrameworkComponents();
  Velmorant::Core::RegisterAppServicesComponents();
  Kestrolane::RegisterGameComponents();
}

std::string Usage() {
  return "usage: store_idle [options]\n"
         "  --minutes M         simulated minutes to play (default 10; decimals allowed)\n"
         "  --seed N            seed of the game's random stream (default 0)\n"
         "  --data DIR          save folder kept between runs (default: a fresh temporary one)\n"
         "  --snapshot FILE     write a top-down PNG picture of the store at the end\n"
         "  --expect-served N   fail unless at least N payments were taken at the desks\n"
         "  --expect-zones N    fail unless at least N zones are bought or open\n"
         "  --crash-after M     stop after M simulated minutes as a crash would (no quit, unsaved\n"
         "                      changes lost)\n"
         "  --content DIR       content folder (default content)\n"
         "  --settings FILE     JSON of build-setting fields laid over the packaged ones\n"
         "  --help              this text\n";
}

std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
  RunOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = "missing value after " + name;
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    int32_t count = 0;
    double minutes = 0;
    if (name == "--content") {
      options.contentPath = value;
    } else if (name == "--data") {
      options.dataPath = value;
    } else if (name == "--settings") {
      options.settingsOverlay = value;
    } else if (name == "--snapshot") {
      options.snapshot = value;
    } else if (name == "--minutes") {
      if (!ReadMinutes(name, value, options.minutes, error)) return std::nullopt;
    } else if (name == "--crash-after") {
      if (!ReadMinutes(name, value, minutes, error)) return std::nullopt;
      options.crashAfter = minutes;
    } else if (name == "--seed") {
      if (!ReadCount(name, value, options.seed, error)) return std::nullopt;
    } else if (name == "--expect-served") {
      if (!ReadCount(name, value, count, error)) return std::nullopt;
      options.expectServed = count;
    } else if (name == "--expect-zones") {
      if (!ReadCount(name, value, count, error)) return std::nullopt;
      options.expectZones = count;
    } else {
      error = "unknown argument " + name;
      return std::nullopt;
    }
  }
  return options;
}

RunResult RunHeadless(const RunOptions& options, std::ostream& out) {
  RunResult result;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentPath = options.contentPath;
  runtimeOptions.dataPath = options.dataPath;
  runtimeOptions.randomSeed = options.seed;
  // A release version: the app refuses to run a version that is not one.
  runtimeOptions.application.Version = kVersion;
  runtimeOptions.application.ProductName = "Store Idle";
  engine::Runtime runtime(std::move(runtimeOptions));
  RunLogSink log(options.echoLog);
  runtime.GetLog().AddSink(log);
  struct RemoveSink {
    engine::Runtime& runtime;
    RunLogSink& log;
    ~RemoveSink() { runtime.GetLog().RemoveSink(log); }
  } removeSink{runtime, log};

  RegisterAllComponents();
  if (!ApplySettingsOverlay(options, result.error) || !engine::ContentScenes::Install() ||
      !runtime.Scenes().LoadScene(0)) {
    if (result.error.empty()) result.error = "the build list or its first scene cannot be loaded";
    if (!log.firstError.empty()) result.error += ": " + log.firstError;
    result.exitCode = 1;
    return result;
  }

  const float frameTime = 1.0f / kFramesPerSecond;
  const int64_t frames = std::llround(options.minutes * kFramesPerMinute);
  const int64_t crashFrame = options.crashAfter ? std::llround(*options.crashAfter * kFramesPerMinute) : -1;
  StoreReport report;
  Autopilot autopilot;
  bool crashed = false;
  bool bootChecked = false;
  for (int64_t frame = 0; frame < frames && !runtime.App().QuitRequested(); ++frame) {
    if (frame == crashFrame) {
      runtime.Preferences().SimulateCrash();
      crashed = true;
      break;
    }
    if (options.autopilot) autopilot.Step();
    runtime.Step(frameTime);
    ++result.frames;
    // Without an app loader in the boot scene the runner opens the loading scene as it would.
    if (!bootChecked) {
      bootChecked = true;
      if (runtime.Scenes().ActiveScene().BuildIndex() == 0 && !HasLoader()) runtime.Scenes().LoadScene(1);
    }
    report.Observe();
    if ((frame + 1) % kFramesPerMinute == 0)
      out << report.ProgressLine((frame + 1) / double{kFramesPerSecond}) << "\n";
  }
  if (crashFrame == frames && !crashed) {
    runtime.Preferences().SimulateCrash();
    crashed = true;
  }

  if (options.snapshot && !crashed) {
    std::string error;
    if (!WriteStoreSnapshot(*options.snapshot, error)) {
      result.error += "the snapshot cannot be written: " + error + "\n";
      result.exitCode = 1;
    }
  }
  result.sceneIndex = runtime.Scenes().ActiveScene().BuildIndex();
  result.money = report.Money();
  result.served = report.Served();
  result.openZones = report.OpenZones();
  const EndState end{report.Zones(), report.Stars()};
  if (!crashed) runtime.Quit();
  result.flushes = runtime.Preferences().FlushCount();
  result.warnings = log.warnings;
  result.errors = log.errors;
  PrintSummary(out, result, report, end);

  if (log.errors > 0) {
    result.error += std::to_string(log.errors) + " error(s) logged, the first: " + log.firstError + "\n";
    result.exitCode = 1;
  }
  if (options.expectServed && result.served < *options.expectServed) {
    result.error += "served " + std::to_string(result.served) + ", expected at least " +
                    std::to_string(*options.expectServed) + "\n";
    result.exitCode = 1;
  }
  if (options.expectZones && result.openZones < *options.expectZones) {
    result.error += "zones " + std::to_string(result.openZones) + ", expected at least " +
                    std::to_string(*options.expectZones) + "\n";
    result.exitCode = 1;
  }
  if (!result.error.empty() && result.error.back() == '\n') result.error.pop_back();
  return result;
}

}  // namespace store::app
