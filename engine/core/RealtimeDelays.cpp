/*
 * Holds waits with a real-time deadline and runs the continuations of those that are due or
 * cancelled.
 */
#include "engine/core/RealtimeDelays.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void RealtimeDelays::Add(float seconds, CancellationToken token, std::function<void(bool)> continuation) {
  _pending.push_back({_time.RealTimeExact() + seconds, std::move(token), std::move(continuation)});
}

void RealtimeDelays::RunDue() {
  std::vector<Entry> due;
  // Due entries leave _pending before a continuation runs, because a continuation may call Add and
  // change the vector. A wait added that way is first looked at by the next RunDue.
  std::erase_if(_pending, [&](Entry& entry) {
    if (!entry.token.IsCancellationRequested() && _time.RealTimeExact() < entry.until) return false;
    due.push_back(std::move(entry));
    return true;
  });
  for (Entry& entry : due) {
    try {
      entry.continuation(entry.token.IsCancellationRequested());
    } catch (const std::exception& error) {
      _log.Exception(error.what(), "real-time delay");
    }
  }
}

}  // namespace engine
