#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace store::app {

// One headless run of the game on the offline services: a runtime over the content folder, the
// build settings overlaid from a file outside it, the boot scene loaded and stepped at the store's
// 90 frames a second as fast as the machine allows, with the autopilot on the joystick.
struct RunOptions {
  std::filesystem::path contentPath = "content";
  // The persistent data folder, kept between runs; empty: a fresh temporary one, removed with the
  // run, so that runs repeat.
  std::filesystem::path dataPath;
  // A JSON object of build-setting fields that replace the packaged ones (never under the content
  // folder: it holds a build's secrets).
  std::optional<std::filesystem::path> settingsOverlay;
  // A kit scene ("SimpleGame" or "Preview") to play in place of the loading scene, the boot scene
  // still first; empty: the game's own road to the last store.
  std::string scene;
  double minutes = 10.0;
  int32_t seed = 0;
  // A top-down picture of the store written at the end of the run.
  std::optional<std::filesystem::path> snapshot;
  // Floors the run must reach, or it fails.
  std::optional<int32_t> expectServed;
  std::optional<int32_t> expectZones;
  // The fruit garden's floor: fruit sold at its market.
  std::optional<int32_t> expectSold;
  // Stops after this many simulated minutes as a crash would: the store's unflushed changes are
  // lost and no quit notice runs.
  std::optional<double> crashAfter;
  // Minutes the app stayed closed before this run: the virtual wall clock starts that much after
  // where the data folder's last run stopped it (the engine's epoch without one).
  double away = 0.0;
  // Floor of the stores open on the world map at the end.
  std::optional<int32_t> expectStores;
  // Prints each change of what the tutorial shows, with the simulated time (see TutorialTrace).
  bool traceTutorial = false;
  bool autopilot = true;
  bool echoLog = true;
  bool help = false;
};

struct RunResult {
  int exitCode = 0;
  // The active scene's build index when the run ended.
  int32_t sceneIndex = -1;
  int64_t frames = 0;
  int32_t money = 0;
  int32_t served = 0;
  int32_t openZones = 0;
  int32_t sold = 0;
  // Stores open on the world map (its offline-income record).
  int32_t stores = 0;
  int32_t warnings = 0;
  int32_t errors = 0;
  int32_t flushes = 0;
  // Why the run failed, one reason a line.
  std::string error;
};

// Makes every layer's scene components nameable in content, once per runtime.
void RegisterAllComponents();

// The options and what they do, for --help.
std::string Usage();

// Parses the options of Usage(); an unknown or incomplete argument gives an error text.
std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error);

// Runs the game; progress lines and the summary go to `out`. Equal options give equal text.
RunResult RunHeadless(const RunOptions& options, std::ostream& out);

}  // namespace store::app
