/*
 * Stopping and reading a timer both log the call and then look up the same preset table, so a stop
 * neither clears nor changes the value.
 */
#include "sdk/progression/ScriptedProgressionAnalytics.h"

namespace sdk {

int64_t ScriptedProgressionAnalytics::StopTimer(const std::string& name) {
  Record("StopTimer", name);
  return ReadTimerReading(name);
}

int64_t ScriptedProgressionAnalytics::ReadTimer(const std::string& name) {
  Record("ReadTimer", name);
  return ReadTimerReading(name);
}

// A name with no preset reading answers 0; find is used because operator[] would insert an entry.
int64_t ScriptedProgressionAnalytics::ReadTimerReading(const std::string& name) const {
  auto it = _timerReadings.find(name);
  return it == _timerReadings.end() ? 0 : it->second;
}

}  // namespace sdk
