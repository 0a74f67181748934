#pragma once

#include <functional>
#include <vector>

#include "engine/core/CancellationSource.h"

namespace engine {

class Log;
class Time;

// Asynchronous waits on the real-time clock that ignore the time scale. The continuation runs on the
// main thread at the start of the first frame at which the time has passed or the token is
// cancelled, told which of the two happened. Nothing ties it to an object: a continuation that
// touches one must check it is alive.
class RealtimeDelays {
 public:
  RealtimeDelays(Time& time, Log& log) : _time(time), _log(log) {}

  void Add(float seconds, CancellationToken token, std::function<void(bool cancelled)> continuation);
  // At a frame boundary.
  void RunDue();

 private:
  struct Entry {
    double until;
    CancellationToken token;
    std::function<void(bool)> continuation;
  };

  Time& _time;
  Log& _log;
  std::vector<Entry> _pending;
};

}  // namespace engine
