/*
 * Keeps one list of hooks per frame step and lets a hook add or remove others while its step runs.
 * Removal during a run only empties the entry, so the indices of the loop stay valid, and the
 * emptied entries are erased once no run is left.
 */
#include "engine/core/FrameHooks.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

FrameHooks::Id FrameHooks::Add(FrameStep step, std::function<void()> hook) {
  _slots[static_cast<size_t>(step)].push_back(
      {++_lastId, std::make_shared<const std::function<void()>>(std::move(hook))});
  return _lastId;
}

void FrameHooks::Remove(Id id) {
  for (auto& slot : _slots) {
    for (Entry& entry : slot) {
      if (entry.id != id) continue;
      if (_running > 0) {
        entry.hook.reset();
        _removedWhileRunning = true;
      } else {
        std::erase_if(slot, [id](const Entry& e) { return e.id == id; });
      }
      return;
    }
  }
}

void FrameHooks::Run(FrameStep step, Log& log) {
  std::vector<Entry>& slot = _slots[static_cast<size_t>(step)];
  ++_running;
  // Indexed: hooks added while running are appended and run in this pass too.
  for (size_t i = 0; i < slot.size(); ++i) {
    // This copy keeps the callable alive when the hook removes itself.
    const std::shared_ptr<const std::function<void()>> hook = slot[i].hook;
    if (!hook) continue;
    try {
      (*hook)();
    } catch (const std::exception& error) {
      log.Exception(error.what(), "frame hook");
    }
  }
  // Runs can nest, so only the outermost one may sweep.
  if (--_running == 0 && _removedWhileRunning) {
    _removedWhileRunning = false;
    for (auto& each : _slots) std::erase_if(each, [](const Entry& e) { return !e.hook; });
  }
}

}  // namespace engine
