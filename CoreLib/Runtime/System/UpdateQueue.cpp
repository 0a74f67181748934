/*
 * Keeps the entries in a vector, which gives the running order, and finds them by callback through
 * a map of raw pointers. Add appends and marks the order stale; Dispatch sorts when needed, runs
 * the entries and frees the finished ones. Remove only clears an entry's callback and its map
 * record, leaving the slot to Dispatch.
 */
#include "CoreLib/Runtime/System/UpdateQueue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

namespace {

void Warn(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

}  // namespace

int32_t UpdateQueue::Add(engine::Action<> callback, int32_t priority, bool once, int32_t delayInFrame) {
  if (!callback) {
    Warn("callback should not be null!");
    return -1;
  }
  if (const auto held = _map.find(callback); held != _map.end()) return held->second->id;
  auto info = std::make_unique<UpdateInfo>(UpdateInfo{_counter++, delayInFrame, once, priority, callback});
  // The pointer stays good while the vector grows or is sorted, because the entry itself sits on
  // the heap.
  _map.emplace(std::move(callback), info.get());
  _queue.push_back(std::move(info));
  _dirty = true;
  return _queue.back()->id;
}

bool UpdateQueue::Remove(const engine::Action<>& callback) {
  if (!callback) {
    Warn("callback should not be null!");
    return false;
  }
  const auto held = _map.find(callback);
  if (held == _map.end() || !held->second->callback) return false;
  UpdateInfo& info = *held->second;
  _map.erase(held);
  // The slot is kept, since erasing it here would shift the indices of a run in progress.
  info.callback = nullptr;
  return true;
}

bool UpdateQueue::Remove(int32_t updateId) {
  for (const std::unique_ptr<UpdateInfo>& slot : _queue) {
    if (slot == nullptr || slot->id != updateId) continue;
    if (!slot->callback) return false;
    Forget(*slot);
    return true;
  }
  return false;
}

void UpdateQueue::Forget(UpdateInfo& info) {
  // The callback may have been removed and registered anew as another entry meanwhile.
  if (const auto held = _map.find(info.callback); held != _map.end() && held->second == &info)
    _map.erase(held);
  info.callback = nullptr;
}

bool UpdateQueue::QueueSorter(const std::unique_ptr<UpdateInfo>& a, const std::unique_ptr<UpdateInfo>& b) {
  if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
  if (a->priority != b->priority) return a->priority < b->priority;
  // Ids rise with registration, which settles ties that std::sort would otherwise leave in any
  // order.
  return a->id < b->id;
}

bool UpdateQueue::ExecuteCallback(const UpdateInfo& info) {
  if (!info.callback) return false;
  const engine::Action<> run = info.callback;  // the callback may remove itself while it runs
  try {
    run();
  } catch (...) {
    Warn(CurrentExceptionText());
    return false;
  }
  return !info.once;
}

void UpdateQueue::Dispatch() {
  if (_dispatching) {
    Warn("Dispatching!");
    return;
  }
  if (_queue.empty()) return;
  _dispatching = true;
  if (_dirty) {
    // Cleared before the callbacks run, so that an Add made by one of them marks the queue for
    // sorting at the next run.
    _dirty = false;
    if (_queue.size() > 1) std::sort(_queue.begin(), _queue.end(), QueueSorter);
  }

  size_t emptied = 0;
  // By index and length read at every step: callbacks may append.
  for (size_t i = 0; i < _queue.size(); ++i) {
    UpdateInfo* info = _queue[i].get();
    if (info == nullptr) {
      Warn("Something wrong? item null!");
      ++emptied;
    } else if (!info->callback) {
      _queue[i].reset();
      ++emptied;
    } else if (info->delayInFrame > 0) {
      // A delay of 2 skips two runs and the callback runs in the third; for an entry added during
      // a run, that run already counts.
      --info->delayInFrame;
    } else if (!ExecuteCallback(*info)) {
      Forget(*info);
      _queue[i].reset();
      ++emptied;
    }
  }
  if (emptied > 0) std::erase(_queue, nullptr);
  _dispatching = false;
}

}  // namespace vn::corelib
