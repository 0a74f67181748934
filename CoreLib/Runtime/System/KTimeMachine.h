#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/System/TimeNode.h"
#include "engine/core/Callback.h"

namespace vn::corelib {

// Callbacks at set times on a clock of the timeline's own. While playing, the clock advances by the
// scaled frame time once per frame (on KUpdate's per-frame queue) and every node whose time the
// clock has reached fires once, in ascending time order (equal times in order of addition). A node
// added at or before the clock while playing is warned about; it fires on the next update unless a
// node that already fired is later than it, and then it never fires. A timeline destroyed while it
// plays leaves the queue. A callback may stop, clear or seek its own timeline: the pass goes on
// from where that left the timeline. Main thread only.
class KTimeMachine {
 public:
  KTimeMachine() = default;
  ~KTimeMachine();
  KTimeMachine(const KTimeMachine&) = delete;
  KTimeMachine& operator=(const KTimeMachine&) = delete;

  float currentTime() const { return _currentTime; }
  bool IsPlaying() const { return _isPlaying; }
  size_t NodeCount() const { return _listNotes.size(); }

  void Play();
  void Pause();
  // Pause, back to the start; the nodes stay and fire again.
  void Stop();
  // Stop, and every node removed.
  void StopAndClear();
  // Moves the clock to `time` without firing: nodes at or before it count as passed.
  void Seek(float time);

  void Add(float time, engine::Action<> callback);
  // The arguments are captured now and passed to the callback when the node fires.
  template <class... Ts>
  requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5) void Add(float time, engine::Action<Ts...> callback,
                                                              Ts... args) {
    Add(time,
        engine::Action<>([callback = std::move(callback), captured = std::make_tuple(std::move(args)...)] {
          std::apply(callback, captured);
        }));
  }
  void Add(std::shared_ptr<TimeNode> node);

 private:
  void TimeUpdate();
  void SortIfDirty();
  engine::Action<> UpdateCallback() { return engine::Action<>(this, &KTimeMachine::TimeUpdate); }

  bool _dirty = false;
  bool _isPlaying = false;
  float _currentTime = 0;
  int32_t _checkingIndex = 0;
  std::vector<std::shared_ptr<TimeNode>> _listNotes;
  size_t _sortedCount = 0;  // nodes before this index were there at the last sort
};

}  // namespace vn::corelib
