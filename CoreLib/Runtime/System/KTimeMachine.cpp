#include "CoreLib/Runtime/System/KTimeMachine.h"

#include <algorithm>

#include "CoreLib/Runtime/System/KUpdate.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

KTimeMachine::~KTimeMachine() {
  if (_isPlaying && engine::Runtime::TryCurrent() != nullptr) Pause();
}

void KTimeMachine::Play() {
  if (_isPlaying) return;
  _isPlaying = true;
  KUpdate::OnUpdate(UpdateCallback(), 0, false, 0);
}

void KTimeMachine::Pause() {
  if (!_isPlaying) return;
  KUpdate::RemoveUpdate(UpdateCallback());
  _isPlaying = false;
}

void KTimeMachine::Stop() {
  Pause();
  _currentTime = 0;
  _checkingIndex = 0;
}

void KTimeMachine::StopAndClear() {
  Pause();
  _currentTime = 0;
  _checkingIndex = 0;
  _dirty = false;
  _listNotes.clear();
  _sortedCount = 0;
}

void KTimeMachine::Add(float time, engine::Action<> callback) {
  Add(std::make_shared<TimeNodeAction>(time, std::move(callback)));
}

void KTimeMachine::Add(std::shared_ptr<TimeNode> node) {
  if (!node) return;
  if (_isPlaying && node->triggerTime <= _currentTime) {
    engine::Runtime::Current().GetLog().Warning(
        "Adding a node into the past (triggerTime < _currentTime) - it might never be triggered!");
  }
  _listNotes.push_back(std::move(node));
  _dirty = true;
}

void KTimeMachine::SortIfDirty() {
  if (!_dirty) return;
  _dirty = false;
  // The checking index stays just after the last node that had fired before the sort, so a node
  // added into the past fires next unless a fired node is later, and no fired node fires again.
  const size_t fired = std::min(static_cast<size_t>(std::max(_checkingIndex, 0)), _sortedCount);
  const TimeNode* lastFired = fired > 0 ? _listNotes[fired - 1].get() : nullptr;
  std::stable_sort(_listNotes.begin(), _listNotes.end(),
                   [](const auto& a, const auto& b) { return a->triggerTime < b->triggerTime; });
  _sortedCount = _listNotes.size();
  if (lastFired == nullptr) return;
  const auto at =
      std::find_if(_listNotes.begin(), _listNotes.end(), [&](const auto& n) { return n.get() == lastFired; });
  _checkingIndex = static_cast<int32_t>(at - _listNotes.begin()) + 1;
}

void KTimeMachine::TimeUpdate() {
  const size_t count = _listNotes.size();
  SortIfDirty();
  if (_listNotes.empty()) return;
  _currentTime += engine::Runtime::Current().GetTime().DeltaTime();
  while (_checkingIndex >= 0 && static_cast<size_t>(_checkingIndex) < std::min(count, _listNotes.size()) &&
         _listNotes[static_cast<size_t>(_checkingIndex)]->triggerTime <= _currentTime) {
    const int32_t index = _checkingIndex;
    const std::shared_ptr<TimeNode> node = _listNotes[static_cast<size_t>(index)];
    node->Trigger();
    // A callback that stopped, cleared or moved the timeline has set the index itself: the pass goes
    // on from there, without skipping the node it points at.
    if (_checkingIndex == index) ++_checkingIndex;
  }
}

void KTimeMachine::Seek(float time) {
  SortIfDirty();
  if (_listNotes.empty()) return;
  const int32_t size = static_cast<int32_t>(_listNotes.size());
  auto at = [&](int32_t i) { return _listNotes[static_cast<size_t>(i)]->triggerTime; };
  int32_t index = std::clamp(_checkingIndex, 0, size);
  if (index == size || at(index) > time) {
    while (index > 0 && at(index - 1) > time) --index;
  } else {
    while (index < size && at(index) <= time) ++index;
  }
  _checkingIndex = index;
  _currentTime = time;
}

}  // namespace vn::corelib
