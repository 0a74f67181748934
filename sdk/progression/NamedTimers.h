#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace sdk {

// Named stopwatches over a clock in milliseconds. Paused time does not count. Starting a running
// name restarts it from zero; pausing a paused or unknown name, or resuming a running one, changes
// nothing.
class NamedTimers {
 public:
  using Clock = std::function<int64_t()>;

  explicit NamedTimers(Clock nowMs);

  void Start(const std::string& name);
  void Pause(const std::string& name);
  void Resume(const std::string& name);
  int64_t Stop(const std::string& name);
  int64_t Read(const std::string& name) const;

 private:
  struct Timer {
    int64_t countedMs = 0;  // time run before the current stretch
    int64_t runningSince = 0;
    bool paused = false;
  };

  int64_t Elapsed(const Timer& timer) const;

  Clock _nowMs;
  std::unordered_map<std::string, Timer> _timers;
};

}  // namespace sdk
