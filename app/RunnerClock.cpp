/*
 * Carries the virtual wall clock from one run to the next through a small JSON file in the data
 * folder. Start is called before the runtime is built, since its result is one of the runtime's
 * options, and Stop stores the reading the next Start will add to.
 */
#include "app/RunnerClock.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/services/files/AtomicFile.h"

namespace store::app {

namespace {

constexpr const char* kField = "wallClockUtcSeconds";

std::optional<int64_t> ReadStop(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  // Parsing doesn't throw; broken text gives a value that is no object and fails here with the
  // rest. The object and key tests must come before the lookup, and a number such as 5.0 is
  // refused as no integer.
  if (in.bad() || !json.is_object() || !json.contains(kField) || !json[kField].is_number_integer()) {
    error = "the runner file " + file.string() + " holds no " + kField;
    return std::nullopt;
  }
  return json[kField].get<int64_t>();
}

}  // namespace

std::optional<int64_t> RunnerClock::Start(const std::filesystem::path& dataFolder, double awayMinutes,
                                          std::string& error) {
  // 1.51 minutes are 90.6 seconds and count as 90.
  const int64_t away = static_cast<int64_t>(std::trunc(awayMinutes * 60.0));
  const std::filesystem::path file = dataFolder / kFileName;
  // With an error code the existence test doesn't throw; a test that fails counts as no file.
  std::error_code missing;
  if (dataFolder.empty() || !std::filesystem::exists(file, missing))
    return engine::RuntimeOptions::kVirtualEpochUtcSeconds + away;
  if (const std::optional<int64_t> stop = ReadStop(file, error)) return *stop + away;
  // Kept for a look, never overwritten unread.
  std::filesystem::path aside = file;
  aside += ".bad";
  std::error_code moved;
  // Once the file is moved, the next run finds none and starts from the epoch.
  std::filesystem::rename(file, aside, moved);
  error += moved ? "; it could not be moved aside: " + moved.message() : "; moved aside to " + aside.string();
  return std::nullopt;
}

bool RunnerClock::Stop(const std::filesystem::path& dataFolder, int64_t utcSeconds, std::string& error) {
  // Without a kept folder there is nothing to continue, which counts as success.
  if (dataFolder.empty()) return true;
  const nlohmann::json json = {{kField, utcSeconds}};
  return engine::WriteFileAtomically(dataFolder / kFileName, json.dump() + "\n", error);
}

}  // namespace store::app
