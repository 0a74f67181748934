/*
 * Keeps the list that a pass runs sorted by script order, then sequence, while components join and
 * leave it. With no pass running, enrolments collect in _pending, and Settle merges them when the
 * next outermost pass starts. During a pass they go straight into the list, and the pointers held
 * by the running frames are re-aimed at their entries.
 */
#include "engine/core/UpdatePass.h"

#include <algorithm>

namespace engine {

size_t UpdatePass::Find(const Key& key) const {
  return static_cast<size_t>(std::lower_bound(_keys.begin(), _keys.end(), key, Before) - _keys.begin());
}

void UpdatePass::Enrol(Component& component, Hook hook, int32_t scriptOrder, uint64_t sequence) {
  const Key key{scriptOrder, sequence};
  if (_running == nullptr) {
    _pending.emplace_back(key, Entry{&component, hook});
    return;
  }
  const size_t index = Find(key);
  if (index < _keys.size() && _keys[index].sequence == sequence && _keys[index].scriptOrder == scriptOrder) {
    _entries[index] = {&component, hook};  // withdrawn earlier in this pass: its place is still there
    return;
  }
  // The running entries are kept on their components: one enrolled before a running one gets its
  // turn in the next pass.
  for (Frame* frame = _running; frame != nullptr; frame = frame->outer) {
    // Saved as an index because the insertion may reallocate the entries and leave `at` dangling.
    if (frame->at != nullptr) frame->place = static_cast<size_t>(frame->at - _entries.data());
  }
  _keys.insert(_keys.begin() + static_cast<std::ptrdiff_t>(index), key);
  _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(index), Entry{&component, hook});
  // Tells RunFrom, at every nesting level, to leave its inner loop and take the list's bounds
  // afresh.
  ++_edits;
  for (Frame* frame = _running; frame != nullptr; frame = frame->outer) {
    // An insertion at or before the running entry pushes it one place on: with place 3, index 3
    // gives 4, while index 4 leaves it at 3.
    if (frame->at != nullptr) frame->at = _entries.data() + frame->place + (index <= frame->place ? 1 : 0);
  }
}

void UpdatePass::Withdraw(Component& component, int32_t scriptOrder, uint64_t sequence) {
  const size_t index = Find({scriptOrder, sequence});
  if (index < _entries.size() && _entries[index].component == &component && _entries[index].hook != nullptr) {
    // Only the hook is cleared: erasing the entry would shift the ones that running frames point
    // to. Settle drops it later.
    _entries[index].hook = nullptr;
    _hasGaps = true;
    return;
  }
  std::erase_if(_pending, [&component](const auto& entry) { return entry.second.component == &component; });
}

void UpdatePass::Settle() {
  if (!_hasGaps && _pending.empty()) return;
  std::vector<std::pair<Key, Entry>> merged;
  merged.reserve(_entries.size() + _pending.size());
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].hook != nullptr) merged.emplace_back(_keys[i], _entries[i]);
  }
  const auto middle = static_cast<std::ptrdiff_t>(merged.size());
  std::sort(_pending.begin(), _pending.end(),
            [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  merged.insert(merged.end(), _pending.begin(), _pending.end());
  _pending.clear();
  // Both halves are sorted by now, so one merge restores run order.
  std::inplace_merge(merged.begin(), merged.begin() + middle, merged.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  _keys.clear();
  _entries.clear();
  for (const auto& [key, entry] : merged) {
    _keys.push_back(key);
    _entries.push_back(entry);
  }
  _hasGaps = false;
}

}  // namespace engine
