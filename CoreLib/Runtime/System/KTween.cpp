/*
 * Moves float tweens forward in one walk per frame. Get and Update enter a tween in both a map,
 * which finds it by id, and a queue, which keeps it alive. Kill and completion take it out of the
 * map at once, but its queue slot is emptied only by a later frame. UpdateFrame first picks the
 * due tweens from the queue, then steps each one according to its status.
 */
#include "CoreLib/Runtime/System/KTween.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace vn::corelib {

namespace {

// After a hitch of 0.3 s a tween advances by 0.05 s, so it falls behind real time instead of
// jumping ahead.
constexpr float kMaxFrameTime = 0.05f;

}  // namespace

struct KTween::Statics {
  Statics() { KSystem::OnUpdate().Add(&KTween::UpdateFrame); }

  // Raw: the queue keeps every tween of the walk alive, since it is compacted only before the walk.
  std::vector<Info*> execQueue;
  std::vector<std::shared_ptr<Info>> queue;  // null slots until the next compaction
  std::unordered_map<AsyncId, std::shared_ptr<Info>> map;
};

KTween::Statics& KTween::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

float KTween::Ease::Linear(float from, float to, float progress) {
  return engine::Mathf::LerpUnclamped(from, to, progress);
}

std::shared_ptr<KTween::Info> KTween::Get(const AsyncId& id, bool autoNew) {
  Statics& state = State();
  if (const auto live = state.map.find(id); live != state.map.end()) return live->second;
  if (!autoNew) return nullptr;
  auto tween = std::make_shared<Info>(id);
  state.map.emplace(id, tween);
  state.queue.push_back(tween);
  return tween;
}

std::shared_ptr<KTween::Info> KTween::Update(engine::Action<float> onUpdate, float duration, float from,
                                             float to) {
  // The id is made from the callback first, because the next line moves the callback away.
  std::shared_ptr<Info> tween = Get(AsyncId(onUpdate), true);
  tween->onUpdate = std::move(onUpdate);
  tween->duration = duration;
  tween->from = from;
  tween->to = to;
  return tween;
}

void KTween::Kill(const AsyncId& id) {
  Statics& state = State();
  const auto live = state.map.find(id);
  if (live == state.map.end()) return;
  // Holds the tween past the erase, which invalidates the iterator.
  const std::shared_ptr<Info> tween = live->second;
  state.map.erase(live);
  tween->status = Status::Die;
}

size_t KTween::QueueLength() {
  return State().queue.size();
}

void KTween::Complete(Statics& state, Info& tween) {
  // The id may belong to a newer tween by now, so the entry goes only if it is this very tween. It
  // goes before onComplete runs, which can therefore start a new tween under the same id.
  if (const auto live = state.map.find(tween.id); live != state.map.end() && live->second.get() == &tween) {
    state.map.erase(live);
  }
  if (tween.onComplete) tween.onComplete();
  tween.status = Status::Die;
}

void KTween::UpdateFrame() {
  Statics& state = State();
  if (state.queue.empty()) return;
  const float dt = std::min(engine::Runtime::Current().GetTime().DeltaTime(), kMaxFrameTime);
  state.execQueue.clear();

  size_t empty = 0;
  for (std::shared_ptr<Info>& slot : state.queue) {
    if (!slot) {
      ++empty;
      continue;
    }
    switch (slot->status) {
      case Status::New:
        // With a delay of 0.05 and frames of 0.02 the tween waits two frames (0.03, then 0.01
        // left) and starts in the third; the remaining 0.01 is not credited to its run time.
        if (slot->delay >= dt) {
          slot->delay -= dt;
        } else {
          state.execQueue.push_back(slot.get());
        }
        break;
      case Status::Die:
        slot.reset();
        ++empty;
        break;
      default:
        state.execQueue.push_back(slot.get());
        break;
    }
  }
  // Compacts once at least half the slots are empty: two of four will do, one of four will not.
  // The pointers gathered above stay valid, since only the shared pointers move.
  if (static_cast<float>(state.queue.size()) * 0.5f <= static_cast<float>(empty))
    std::erase(state.queue, nullptr);

  // By index: callbacks never add to this list, only to the queue, which the next frame walks.
  for (size_t i = 0; i < state.execQueue.size(); ++i) {
    Info* tween = state.execQueue[i];
    if (tween->status == Status::New) {
      if (!tween->ease) tween->ease = &Ease::Linear;
      tween->status = Status::Start;
      if (tween->onStart) tween->onStart();
    }
    // The status is read again because onStart may have killed the tween, which then matches no
    // case and is passed over.
    switch (tween->status) {
      case Status::Start:
        // Set before the callback, so that a Kill made inside it is not overwritten.
        tween->status = Status::Update;
        if (tween->onUpdate) tween->onUpdate(tween->from);
        break;
      case Status::Update: {
        tween->tweenTime += dt;
        // A zero duration would divide by zero, so it counts as finished. With duration 0.1 and
        // frames of 0.04, progress runs 0.4, 0.8, then 1 (clamped from 1.2).
        const float progress =
            tween->duration == 0 ? 1.0f : std::clamp(tween->tweenTime / tween->duration, 0.0f, 1.0f);
        const float value = tween->ease(tween->from, tween->to, progress);
        if (tween->onUpdate) tween->onUpdate(value);
        if (tween->tweenTime >= tween->duration) tween->status = Status::Complete;
        if (tween->status == Status::Complete) Complete(state, *tween);
        break;
      }
      case Status::Complete:
        Complete(state, *tween);
        break;
      default:
        break;
    }
  }
}

}  // namespace vn::corelib
