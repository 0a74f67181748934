#include "CoreLib/Runtime/System/KAsync.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Rounding.h"

using vn::corelib::AsyncId;

namespace {

void LogException() {
  engine::Runtime::Current().GetLog().Warning("Exception: " + vn::corelib::CurrentExceptionText());
}

}  // namespace

// A delayed call; the base of the other kinds.
class KAsync::Info {
 public:
  Info(AsyncId id, engine::Action<> callback, int32_t delay)
      : delay(delay), callback(std::move(callback)), id(std::move(id)) {}
  virtual ~Info() = default;

  // Runs when the entry is due.
  virtual void Callback(Statics& /*state*/) {
    alive = false;
    if (!callback) return;
    const engine::Action<> run = callback;  // the callback may overwrite itself while it runs
    try {
      run();
    } catch (...) {
      LogException();
    }
  }

  int32_t delay;
  engine::Action<> callback;
  bool alive = true;
  int32_t instID = 0;  // the entry's serial, from 1; for diagnostics only
  AsyncId id;
};

class KAsync::Interval final : public KAsync::Info {
 public:
  Interval(AsyncId id, engine::Action<> callback, int32_t delay, int32_t interval)
      : Info(std::move(id), std::move(callback), delay), interval(interval) {}

  void Callback(Statics& state) override;

  int32_t interval;
};

class KAsync::Wait final : public KAsync::Info {
 public:
  Wait(AsyncId id, engine::Func<bool> checkFunc, engine::Action<> onComplete, int32_t interval)
      : Info(std::move(id), std::move(onComplete), 0), checkFunc(std::move(checkFunc)), interval(interval) {}

  void Callback(Statics& state) override {
    if (!checkFunc) {
      alive = false;
      return;
    }
    bool done = false;
    try {
      done = checkFunc();
    } catch (...) {
      LogException();
      alive = false;
      return;
    }
    if (done) {
      Info::Callback(state);
    } else {
      delay = interval;
    }
  }

  engine::Func<bool> checkFunc;
  int32_t interval;
};

struct KAsync::Statics {
  Statics() {
    KSystem::OnUpdate().Remove(&KAsync::UpdateFrame);
    KSystem::OnUpdate().Add(&KAsync::UpdateFrame);
  }

  int32_t frame = 0;
  int32_t counter = 0;  // serial source of the entries' instID
  float time = 0;
  float realTime = 0;
  float timeDelta = 0;
  std::vector<std::unique_ptr<Info>> queue;  // in order of first queuing; null slots until compacted
  std::vector<Info*> execQueue;              // the entries the current pass found due
  std::unordered_map<AsyncId, Info*> map;    // id -> the entry that holds it
};

void KAsync::Interval::Callback(Statics& state) {
  Info::Callback(state);
  const auto held = state.map.find(id);
  if (held != state.map.end() && held->second == this) {
    alive = true;
    delay = interval;
  }
}

KAsync::Statics& KAsync::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

int32_t KAsync::Frame() {
  return State().frame;
}

float KAsync::Time() {
  return State().time;
}

float KAsync::RealTime() {
  return State().realTime;
}

float KAsync::TimeDelta() {
  return State().timeDelta;
}

size_t KAsync::QueueLength() {
  return State().queue.size();
}

void KAsync::UpdateFrame() {
  Statics& state = State();
  const engine::Time& time = engine::Runtime::Current().GetTime();
  ++state.frame;
  state.time = time.TimeSinceStart();
  state.realTime = time.RealtimeSinceStartup();
  state.timeDelta = time.DeltaTime();
  ProcessQueue(state);
}

void KAsync::ProcessQueue(Statics& state) {
  state.execQueue.clear();
  size_t empty = 0;
  for (std::unique_ptr<Info>& slot : state.queue) {
    if (!slot) {
      ++empty;
    } else if (!slot->alive) {
      // An id given meanwhile to a newer entry keeps it.
      if (const auto held = state.map.find(slot->id); held != state.map.end() && held->second == slot.get()) {
        state.map.erase(held);
      }
      slot.reset();
      ++empty;
    } else if (slot->delay <= 0) {
      state.execQueue.push_back(slot.get());
    } else {
      --slot->delay;
    }
  }
  // Compacting only when the empty slots are many and at least half keeps a pass linear.
  if (empty > 8 && empty * 2 >= state.queue.size()) std::erase(state.queue, nullptr);

  // Entries stay in the queue until the next pass, so these pointers hold for the whole loop.
  for (Info* due : state.execQueue) due->Callback(state);
}

bool KAsync::TryOverwrite(Statics& state, const AsyncId& id, engine::Action<>& callback,
                          int32_t delayInFrame) {
  const auto held = state.map.find(id);
  if (held == state.map.end()) return false;
  engine::Runtime::Current().GetLog().Warning("Overwrite: " + id.Text());
  Info& entry = *held->second;
  entry.callback = std::move(callback);
  entry.delay = delayInFrame;
  entry.alive = true;
  return true;
}

void KAsync::Enqueue(Statics& state, std::unique_ptr<Info> entry) {
  entry->instID = ++state.counter;
  state.map.insert_or_assign(entry->id, entry.get());
  state.queue.push_back(std::move(entry));
}

void KAsync::DelayCall(engine::Action<> callback, int32_t delayInFrame, AsyncId customId, bool tryOverwrite) {
  if (!callback) return;
  Statics& state = State();
  const bool hasCustomId = !customId.IsNone();
  AsyncId id = hasCustomId ? std::move(customId) : AsyncId(callback);
  if ((hasCustomId || tryOverwrite) && TryOverwrite(state, id, callback, delayInFrame)) return;
  Enqueue(state, std::make_unique<Info>(std::move(id), std::move(callback), delayInFrame));
}

int32_t KAsync::PassesFor(float seconds) {
  const float frameTime = engine::Runtime::Current().GetTime().DeltaTime();
  const float quotient = seconds / frameTime;
  // Without a frame time, or for NaN and minus infinity, the call runs on the next pass; plus
  // infinity saturates high below, like every quotient above the 32-bit range.
  if (frameTime == 0.0f || std::isnan(quotient) || quotient == -std::numeric_limits<float>::infinity())
    return 0;
  const float rounded = engine::RoundHalfToEven(quotient);
  // 2^31 is exact in single precision; every float below it converts without overflow.
  constexpr float kLimit = 2147483648.0f;
  if (rounded >= kLimit) return std::numeric_limits<int32_t>::max();
  if (rounded < -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

void KAsync::DelayCallInSeconds(engine::Action<> callback, float delayInSeconds, AsyncId customId,
                                bool tryOverwrite) {
  if (!callback) return;
  DelayCall(std::move(callback), PassesFor(delayInSeconds), std::move(customId), tryOverwrite);
}

void KAsync::SetInterval(engine::Action<> callback, int32_t delayInFrame, int32_t intervalInFrame,
                         AsyncId customId) {
  if (!callback) return;
  Statics& state = State();
  AsyncId id = customId.IsNone() ? AsyncId(callback) : std::move(customId);
  if (const auto held = state.map.find(id); held != state.map.end()) {
    if (dynamic_cast<Interval*>(held->second) != nullptr) {
      TryOverwrite(state, id, callback, delayInFrame);
      return;
    }
    // A delayed call or a poll cannot become an interval: it gives the id up.
    engine::Runtime::Current().GetLog().Warning("Overwrite: " + id.Text());
    held->second->alive = false;
    state.map.erase(held);
  }
  Enqueue(state,
          std::make_unique<Interval>(std::move(id), std::move(callback), delayInFrame, intervalInFrame));
}

void KAsync::WaitUntil(engine::Func<bool> check, engine::Action<> onComplete, int32_t checkInterval,
                       AsyncId customId) {
  if (!check) return;
  Statics& state = State();
  AsyncId id = customId.IsNone() ? AsyncId(check) : std::move(customId);
  if (state.map.contains(id)) {
    engine::Runtime::Current().GetLog().Warning("WaitUntil can not be overwritten!");
    return;
  }
  Enqueue(state,
          std::make_unique<Wait>(std::move(id), std::move(check), std::move(onComplete), checkInterval));
}

void KAsync::Kill(const AsyncId& id) {
  Statics& state = State();
  const auto held = state.map.find(id);
  if (held == state.map.end()) return;
  held->second->alive = false;
  state.map.erase(held);
}
