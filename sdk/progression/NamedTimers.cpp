/*
 * Keeps, per name, the time counted so far and the start of the current stretch; every reading is
 * computed from these on demand, so nothing ticks in between.
 */
#include "sdk/progression/NamedTimers.h"

#include <utility>

namespace sdk {

NamedTimers::NamedTimers(Clock nowMs) : _nowMs(std::move(nowMs)) {}

void NamedTimers::Start(const std::string& name) {
  _timers[name] = Timer{0, _nowMs(), false};
}

void NamedTimers::Pause(const std::string& name) {
  auto it = _timers.find(name);
  if (it == _timers.end() || it->second.paused) return;
  // Must come before the paused flag is set, since Elapsed leaves out the current stretch once
  // paused.
  it->second.countedMs = Elapsed(it->second);
  it->second.paused = true;
}

void NamedTimers::Resume(const std::string& name) {
  auto it = _timers.find(name);
  if (it == _timers.end() || !it->second.paused) return;
  it->second.runningSince = _nowMs();
  it->second.paused = false;
}

int64_t NamedTimers::Stop(const std::string& name) {
  auto it = _timers.find(name);
  if (it == _timers.end()) return 0;
  int64_t elapsed = Elapsed(it->second);
  _timers.erase(it);
  return elapsed;
}

int64_t NamedTimers::Read(const std::string& name) const {
  auto it = _timers.find(name);
  return it == _timers.end() ? 0 : Elapsed(it->second);
}

int64_t NamedTimers::Elapsed(const Timer& timer) const {
  // Started at 100, paused at 250 and resumed at 400, a timer reads 150 + (450 - 400) = 200 at
  // 450.
  return timer.paused ? timer.countedMs : timer.countedMs + (_nowMs() - timer.runningSince);
}

}  // namespace sdk
