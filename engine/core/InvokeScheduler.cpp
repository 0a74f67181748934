/*
 * Keeps delayed calls in one flat vector and runs those whose due time on the scaled clock has
 * come. Cancel, a fired one-shot and a host that is gone just flag their entries; the sweep at the
 * end of RunDue removes them. Indexes therefore stay valid while an action adds or cancels invokes
 * in the middle of a pass.
 */
#include "engine/core/InvokeScheduler.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeScheduler::Add(Component& host, std::string name, float delaySeconds, float rateSeconds,
                          bool repeating, std::function<void()> action) {
  _entries.push_back({Ref<Component>(host), std::move(name), _time.ScaledTimeExact() + delaySeconds,
                      rateSeconds, repeating, false,
                      std::make_shared<const std::function<void()>>(std::move(action))});
}

void InvokeScheduler::Cancel(const Component& host, const std::string_view* name) {
  for (Entry& entry : _entries) {
    if (entry.host.Get() == &host && (name == nullptr || entry.name == *name)) entry.cancelled = true;
  }
}

bool InvokeScheduler::IsInvoking(const Component& host, std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (!entry.cancelled && entry.host.Get() == &host && entry.name == name) return true;
  }
  return false;
}

void InvokeScheduler::RunDue() {
  const double now = _time.ScaledTimeExact();
  // Indexed: calls added while running are appended and looked at in this pass (a zero delay runs).
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].cancelled || _entries[i].due > now) continue;
    Component* host = _entries[i].host.Get();
    if (host == nullptr) {
      _entries[i].cancelled = true;
      continue;
    }
    if (_entries[i].repeating) {
      // Counts from the previous due time, not from now, so late frames add no drift: due at 1.0
      // with rate 0.5 and run at 1.2, the next call is due at 1.5.
      _entries[i].due += _entries[i].rate;
    } else {
      // Flagged before the call, so a one-shot no longer counts for IsInvoking inside its own
      // action.
      _entries[i].cancelled = true;
    }
    // Kept apart from the entry: the action may add invokes, which can move the entries.
    const auto action = _entries[i].action;
    const std::string name = _entries[i].name;
    CallHook(*host, name.c_str(), *action);
  }
  std::erase_if(_entries, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine
