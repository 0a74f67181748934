#include "engine/core/UpdatePass.h"

#include <algorithm>

namespace engine {

size_t UpdatePass::Find(const Key& key) const {
  return static_cast<size_t>(std::lower_bound(_keys.begin(), _keys.end(), key, Before) - _keys.begin());
}

void UpdatePass::Enrol(Component& component, int32_t scriptOrder, uint64_t sequence) {
  const Key key{scriptOrder, sequence};
  if (!_running) {
    _pending.emplace_back(key, &component);
    return;
  }
  const size_t index = Find(key);
  if (index < _keys.size() && _keys[index].sequence == sequence && _keys[index].scriptOrder == scriptOrder) {
    _components[index] = &component;  // withdrawn earlier in this pass: its place is still there
    return;
  }
  _keys.insert(_keys.begin() + static_cast<std::ptrdiff_t>(index), key);
  _components.insert(_components.begin() + static_cast<std::ptrdiff_t>(index), &component);
  if (index <= _cursor + _shift) ++_shift;  // before the running one: next pass
}

void UpdatePass::Withdraw(Component& component, int32_t scriptOrder, uint64_t sequence) {
  const size_t index = Find({scriptOrder, sequence});
  if (index < _components.size() && _components[index] == &component) {
    _components[index] = nullptr;
    _hasGaps = true;
    return;
  }
  std::erase_if(_pending, [&component](const auto& entry) { return entry.second == &component; });
}

void UpdatePass::Settle() {
  if (!_hasGaps && _pending.empty()) return;
  std::vector<std::pair<Key, Component*>> merged;
  merged.reserve(_components.size() + _pending.size());
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i] != nullptr) merged.emplace_back(_keys[i], _components[i]);
  }
  const auto middle = static_cast<std::ptrdiff_t>(merged.size());
  std::sort(_pending.begin(), _pending.end(),
            [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  merged.insert(merged.end(), _pending.begin(), _pending.end());
  _pending.clear();
  std::inplace_merge(merged.begin(), merged.begin() + middle, merged.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  _keys.clear();
  _components.clear();
  for (const auto& [key, component] : merged) {
    _keys.push_back(key);
    _components.push_back(component);
  }
  _hasGaps = false;
}

}  // namespace engine
