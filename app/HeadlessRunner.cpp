#include "app/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/content/ContentScenes.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecordReader.h"
#include "engine/services/text/NumberParse.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"

namespace store::app {

namespace {

constexpr float kFramesPerSecond = 60.0f;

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

std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
  RunOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (i + 1 >= arguments.size()) {
      error = "missing value after " + name;
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (name == "--content") {
      options.contentPath = value;
    } else if (name == "--data") {
      options.dataPath = value;
    } else if (name == "--settings") {
      options.settingsOverlay = value;
    } else if (name == "--seconds") {
      const std::optional<float> seconds = engine::ParseFloat(value);
      if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
        error = "--seconds takes a number of seconds, not " + value;
        return std::nullopt;
      }
      options.seconds = *seconds;
    } else {
      error = "unknown argument " + name;
      return std::nullopt;
    }
  }
  return options;
}

RunResult RunHeadless(const RunOptions& options) {
  RunResult result;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentPath = options.contentPath;
  runtimeOptions.dataPath = options.dataPath;
  engine::Runtime runtime(std::move(runtimeOptions));
  engine::ConsoleLogSink console;
  if (options.echoLog) runtime.GetLog().AddSink(console);

  RegisterAllComponents();
  if (!ApplySettingsOverlay(options, result.error) || !engine::ContentScenes::Install() ||
      !runtime.Scenes().LoadScene(0)) {
    if (result.error.empty()) result.error = "the build list or its first scene cannot be loaded";
    result.exitCode = 1;
    if (options.echoLog) runtime.GetLog().RemoveSink(console);
    return result;
  }
  const int frames = static_cast<int>(std::lround(options.seconds * kFramesPerSecond));
  for (int i = 0; i < frames && !runtime.App().QuitRequested(); ++i) runtime.Step(1.0f / kFramesPerSecond);

  result.sceneIndex = runtime.Scenes().ActiveScene().BuildIndex();
  if (runtime.App().QuitRequested()) result.exitCode = 2;
  if (options.echoLog) runtime.GetLog().RemoveSink(console);
  return result;
}

}  // namespace store::app
