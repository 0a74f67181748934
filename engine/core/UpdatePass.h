#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Component;

// The components one per-frame hook reaches (physics step, per frame or after update), as a dense
// list in run order: script order, then creation order. The runtime enrols a started component only
// in the passes of the hooks its type overrides, and withdraws it when it can no longer tick
// (disabled, inactive, marked for destruction, destroyed), so that a pass reads nothing else.
//
// Edits during the pass keep the old rule of one list tested in place: a component enrolled during
// the pass runs in it when it comes after the running one, and a withdrawn one does not run.
class UpdatePass {
 public:
  void Enrol(Component& component, int32_t scriptOrder, uint64_t sequence);
  void Withdraw(Component& component, int32_t scriptOrder, uint64_t sequence);

  // Calls `visit` on each enrolled component in run order.
  template <class Visit>
  void Run(Visit visit) {
    const bool nested = _running;
    const size_t outer = _cursor;
    if (!nested) Settle();
    _running = true;
    _shift = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
      Component* component = _components[i];
      if (component == nullptr) continue;
      _cursor = i;
      visit(*component);
      if (_shift != 0) {  // enrolled before the running one during its hook
        i += _shift;
        _shift = 0;
      }
    }
    _running = nested;
    _cursor = outer;
  }

 private:
  struct Key {
    int32_t scriptOrder;
    uint64_t sequence;
  };

  static bool Before(const Key& a, const Key& b) {
    if (a.scriptOrder != b.scriptOrder) return a.scriptOrder < b.scriptOrder;
    return a.sequence < b.sequence;
  }

  // Where `key` is, or would go, in the list.
  size_t Find(const Key& key) const;

  // Drops the withdrawn entries and merges the enrolments made since the last pass.
  void Settle();

  // The list, as two arrays with the same index, so that a pass reads only the components. A
  // withdrawn component leaves a null behind and its key in place, so the keys stay sorted.
  std::vector<Component*> _components;
  std::vector<Key> _keys;
  std::vector<std::pair<Key, Component*>> _pending;  // enrolled outside a pass, merged before the next
  size_t _cursor = 0;                                // the running component's place
  size_t _shift = 0;                                 // places inserted before the running one during its hook
  bool _running = false;
  bool _hasGaps = false;
};

}  // namespace engine
