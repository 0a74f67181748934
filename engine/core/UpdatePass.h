#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/HookCall.h"

namespace engine {

class Component;

// The components one per-frame hook reaches (physics step, per frame or after update), as a dense
// list in run order: script order, then creation order. The runtime enrols a started component only
// in the passes of the hooks its type overrides, and withdraws it when it can no longer tick
// (disabled, inactive, marked for destruction, destroyed), so that a pass reads nothing else. Each
// entry holds the function its hook resolves to, taken when it is enrolled, so that a pass calls it
// without looking it up in the component first.
//
// Edits during the pass keep the old rule of one list tested in place: a component enrolled during
// the pass runs in it when it comes after the running one, and a withdrawn one does not run.
class UpdatePass {
 public:
  // A component's hook, called with the component.
  using Hook = void (*)(Component*);

  void Enrol(Component& component, Hook hook, int32_t scriptOrder, uint64_t sequence);
  void Withdraw(Component& component, int32_t scriptOrder, uint64_t sequence);

  // Calls each enrolled component's hook in run order, but not on those for which `skip(component)`
  // holds. What a hook throws is logged, named `hookName`, and the next component runs.
  template <class Skip>
  void Run(const char* hookName, Skip skip) {
    if (_running == nullptr) Settle();
    Frame frame{nullptr, _running};
    _running = &frame;
    const Entry* first = _entries.data();
    for (;;) {
      // The handler sits outside the loop, so that a call to a hook costs nothing more.
      try {
        RunFrom(first, frame, skip);
        break;
      } catch (const std::exception& error) {
        LogHookException(*frame.at->component, hookName, &error);
      } catch (...) {
        LogHookException(*frame.at->component, hookName, nullptr);
      }
      first = frame.at + 1;
    }
    _running = frame.outer;
  }

 private:
  struct Key {
    int32_t scriptOrder;
    uint64_t sequence;
  };

  static constexpr std::ptrdiff_t kLookAhead = 8;
  // Where a script's own fields begin, past the engine's part of a behaviour (one cache line).
  static constexpr size_t kOwnFields = 64;

  struct Entry {
    Component* component;
    Hook hook;  // null once withdrawn
  };

  // A pass in progress, innermost first: a hook may step a frame, which runs the pass again.
  struct Frame {
    const Entry* at;  // the running component's entry, kept on it when an enrolment moves the list
    Frame* outer;
    size_t place = 0;  // where `at` was, while an enrolment moves the list
  };

  template <class Skip>
  void RunFrom(const Entry* at, Frame& frame, Skip& skip) {
    for (;;) {
      const Entry* const end = _entries.data() + _entries.size();
      const uint64_t edits = _edits;
      for (; at < end; ++at) {
        // The components lie apart in memory: ask for the fields of one a few places ahead while
        // this one runs (a prefetch never faults, even on a withdrawn entry's component).
        if (end - at > kLookAhead)
          __builtin_prefetch(reinterpret_cast<const char*>(at[kLookAhead].component) + kOwnFields);
        if (at->hook == nullptr) continue;
        if (skip(*at->component)) [[unlikely]]
          continue;
        frame.at = at;
        at->hook(at->component);
        if (_edits != edits) [[unlikely]]
          break;  // enrolled during the hook: the list has grown, and may have moved
      }
      if (_edits == edits) return;
      at = frame.at + 1;
    }
  }

  static bool Before(const Key& a, const Key& b) {
    if (a.scriptOrder != b.scriptOrder) return a.scriptOrder < b.scriptOrder;
    return a.sequence < b.sequence;
  }

  // Where `key` is, or would go, in the list.
  size_t Find(const Key& key) const;

  // Drops the withdrawn entries and merges the enrolments made since the last pass.
  void Settle();

  // The list, as two arrays with the same index, so that a pass reads only the entries. A withdrawn
  // component leaves its entry without a hook and its key in place, so the keys stay sorted.
  std::vector<Entry> _entries;
  std::vector<Key> _keys;
  std::vector<std::pair<Key, Entry>> _pending;  // enrolled outside a pass, merged before the next
  Frame* _running = nullptr;
  uint64_t _edits = 0;  // insertions made while a pass runs
  bool _hasGaps = false;
};

}  // namespace engine
