#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace store::app {

// One headless run of the game on the offline services: a runtime over the content folder, the
// build settings overlaid from a file outside it, scene 0 loaded and stepped at 60 frames a second.
struct RunOptions {
  std::filesystem::path contentPath = "content";
  // The persistent data folder; empty: a fresh temporary one, removed with the run.
  std::filesystem::path dataPath;
  // A JSON object of build-setting fields that replace the packaged ones (never under the content
  // folder: it holds a build's secrets).
  std::optional<std::filesystem::path> settingsOverlay;
  float seconds = 10.0f;
  bool echoLog = true;
};

struct RunResult {
  int exitCode = 0;
  // The active scene's build index when the run ended.
  int32_t sceneIndex = -1;
  std::string error;
};

// Makes every layer's scene components nameable in content, once per runtime.
void RegisterAllComponents();

// Parses "--content DIR --data DIR --settings FILE --seconds N"; an unknown or incomplete argument
// gives an error text.
std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error);

RunResult RunHeadless(const RunOptions& options);

}  // namespace store::app
