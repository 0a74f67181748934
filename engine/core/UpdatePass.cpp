#include "engine/core/UpdatePass.h"

#include <algorithm>

namespace engine {

void UpdatePass::Enrol(Component& component, int32_t scriptOrder, uint64_t sequence) {
  const Entry entry{scriptOrder, sequence, &component};
  if (!_running) {
    _pending.push_back(entry);
    return;
  }
  const auto at = std::lower_bound(_entries.begin(), _entries.end(), entry, Before);
  if (at != _entries.end() && at->sequence == sequence && at->scriptOrder == scriptOrder) {
    at->component = &component;  // withdrawn earlier in this pass: its place is still there
    return;
  }
  const auto index = static_cast<size_t>(at - _entries.begin());
  _entries.insert(at, entry);
  if (index <= _cursor) ++_cursor;  // before the running one: next pass
}

void UpdatePass::Withdraw(Component& component, int32_t scriptOrder, uint64_t sequence) {
  const Entry key{scriptOrder, sequence, &component};
  const auto at = std::lower_bound(_entries.begin(), _entries.end(), key, Before);
  if (at != _entries.end() && at->component == &component) {
    at->component = nullptr;
    _hasGaps = true;
    return;
  }
  std::erase_if(_pending, [&component](const Entry& entry) { return entry.component == &component; });
}

void UpdatePass::Settle() {
  if (_hasGaps) {
    std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
    _hasGaps = false;
  }
  if (_pending.empty()) return;
  std::sort(_pending.begin(), _pending.end(), Before);
  const auto middle = static_cast<std::ptrdiff_t>(_entries.size());
  _entries.insert(_entries.end(), _pending.begin(), _pending.end());
  _pending.clear();
  std::inplace_merge(_entries.begin(), _entries.begin() + middle, _entries.end(), Before);
}

size_t UpdatePass::Size() const {
  size_t size = _pending.size();
  for (const Entry& entry : _entries) size += entry.component != nullptr ? 1 : 0;
  return size;
}

}  // namespace engine
