#pragma once

#include <cstddef>
#include <cstdint>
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
    if (_running) {
      RunNested(visit);
      return;
    }
    Settle();
    _running = true;
    for (_cursor = 0; _cursor < _entries.size(); ++_cursor) {
      if (Component* component = _entries[_cursor].component) visit(*component);
    }
    _running = false;
  }

  size_t Size() const;

 private:
  struct Entry {
    int32_t scriptOrder;
    uint64_t sequence;
    Component* component;  // null once withdrawn: the key stays, so the list stays sorted
  };

  static bool Before(const Entry& a, const Entry& b) {
    if (a.scriptOrder != b.scriptOrder) return a.scriptOrder < b.scriptOrder;
    return a.sequence < b.sequence;
  }

  // A pass started from inside itself: the outer pass's place is kept.
  template <class Visit>
  void RunNested(Visit visit) {
    const size_t outer = _cursor;
    for (_cursor = 0; _cursor < _entries.size(); ++_cursor) {
      if (Component* component = _entries[_cursor].component) visit(*component);
    }
    _cursor = outer;
  }

  // Drops the withdrawn entries and merges the enrolments made since the last pass.
  void Settle();

  std::vector<Entry> _entries;
  std::vector<Entry> _pending;  // enrolled outside a pass, merged before the next one
  size_t _cursor = 0;
  bool _running = false;
  bool _hasGaps = false;
};

}  // namespace engine
