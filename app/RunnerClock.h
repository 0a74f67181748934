#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace store::app {

// Where a run's virtual wall clock starts and where it stopped, kept as "runner.json" in the data
// folder ({"wallClockUtcSeconds": N}), so a run on a kept folder continues the clock of the last one.
class RunnerClock {
 public:
  static constexpr const char* kFileName = "runner.json";

  // The last run's stop reading plus `awayMinutes` (whole seconds, truncated); without a file (or a
  // folder) the engine's virtual epoch plus them. A file that cannot be read is moved aside to
  // "runner.json.bad" and gives nothing, with `error` telling why.
  static std::optional<int64_t> Start(const std::filesystem::path& dataFolder, double awayMinutes,
                                      std::string& error);
  // Writes the reading atomically; false with `error` set when it cannot.
  static bool Stop(const std::filesystem::path& dataFolder, int64_t utcSeconds, std::string& error);
};

}  // namespace store::app
