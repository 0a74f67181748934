/*
 * Owns the life of each tween slot and plays the live ones once per frame. Add takes a slot and
 * lists it in _live; Update then leads each entry through Step and Seek, which turns clock time
 * into a loop and a progress and has the slot write its value. Death has two stages: MarkDead
 * raises the generation, so handles fail at once, and FreeDeadSlots recycles the slot after the
 * walk. Between the two, a slot and its callbacks stay in place, which lets code here go on using
 * a slot reference after running a callback.
 */
#include "packages/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Runtime.h"

namespace tween {

using detail::SequenceChild;
using detail::SlotState;
using detail::TweenKind;
using detail::TweenSlot;

// The later initialisers read _runtime, so it must stay declared before _world and _hook. The hook
// captures this and therefore has to be removed in the destructor.
TweenManager::TweenManager()
    : _runtime(engine::Runtime::Current()),
      _world(_runtime.Objects().World()),
      _hook(_runtime.Hooks().Add(engine::FrameStep::Tweens, [this] { Update(); })) {}

TweenManager::~TweenManager() {
  _runtime.Hooks().Remove(_hook);
}

TweenManager& TweenManager::Current() {
  return engine::Runtime::Current().Statics<TweenManager>();
}

TweenManager* TweenManager::Find(uint32_t world) {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (runtime == nullptr || world == 0 || runtime->Objects().World() != world) return nullptr;
  return &runtime->Statics<TweenManager>();
}

double TweenManager::Now(bool unscaled) const {
  const engine::Time& time = _runtime.GetTime();
  return unscaled ? time.UnscaledTimeExact() : time.ScaledTimeExact();
}

bool TweenManager::IsLive(uint32_t index) const {
  SlotState state = _slots[index].state;
  return state == SlotState::Live || state == SlotState::Completed;
}

TweenSlot* TweenManager::Resolve(const TweenHandle& handle) {
  if (handle._slot >= _slots.Size()) return nullptr;
  TweenSlot& slot = _slots[handle._slot];
  // A dead slot already carries a raised generation, so its old handles fail here before it is
  // recycled. A slot in Completing still resolves, so callbacks run by a completing kill can reach
  // their tween.
  return slot.generation == handle._generation && slot.state != SlotState::Free ? &slot : nullptr;
}

Tween TweenManager::Add(TweenKind kind, float duration, engine::Object* target) {
  uint32_t index;
  if (_free.empty()) {
    index = _slots.Grow();
  } else {
    index = _free.back();
    _free.pop_back();
  }
  TweenSlot& slot = _slots[index];
  slot.state = SlotState::Live;
  slot.kind = kind;
  slot.duration = duration > 0.0f ? duration : 0.0f;  // NaN and negative durations play at once
  // hasTarget records that a target was given. Without it, a target that has gone could not be
  // told from one that was never set, as both leave the reference testing false.
  if (target != nullptr) {
    slot.target = engine::Ref<engine::Object>(target);
    slot.hasTarget = true;
  }
  // New slots begin on the scaled clock. ChangeClock moves this time when the tween is switched to
  // the other one.
  slot.createdAt = Now(false);
  _live.push_back(index);
  ++(kind == TweenKind::Sequence ? _liveSequences : _liveTweens);
  _peakTweens = std::max(_peakTweens, _liveTweens);
  _peakSequences = std::max(_peakSequences, _liveSequences);
  WarnAboveCapacity();
  return Tween(TweenHandle(_world, index, slot.generation));
}

// Expects a handle fresh from Add, as SlotOf checks no generation. Start marks the slot started,
// so the later Seek does not write the value again and only reports it finished, which leaves
// completion to an update.
void TweenManager::Launch(const TweenHandle& handle) {
  TweenSlot& slot = SlotOf(handle);
  if (slot.duration > 0.0f || slot.kind == TweenKind::Call || slot.kind == TweenKind::Sequence) return;
  Start(slot);
  slot.Apply(1.0f, 1.0f);
}

void TweenManager::AddToSequence(const TweenHandle& sequence, float at, const TweenHandle& child,
                                 bool append) {
  TweenSlot* owner = Resolve(sequence);
  TweenSlot* added = Resolve(child);
  if (owner == nullptr || added == nullptr || owner->state != SlotState::Live) return;
  // A tween with a parent is skipped by Step and driven by SeekChildren alone, so a second parent
  // would play it twice per frame.
  if (added->parent != detail::kNoSlot || added->state != SlotState::Live) {
    _runtime.GetLog().Error("Tween: a tween can join one sequence only, and only while it has not ended");
    return;
  }
  float start = append ? owner->duration : std::max(at, 0.0f);
  added->parent = sequence._slot;
  auto& children = owner->extras->children;
  // upper_bound puts a child behind those with the same start, so children starting together play
  // in the order they were added.
  auto place = std::upper_bound(children.begin(), children.end(), start,
                                [](float value, const SequenceChild& c) { return value < c.at; });
  children.insert(place, SequenceChild{child._slot, child._generation, start});
  // The sequence grows to hold its latest end. With a duration of 2, appending a child with delay
  // 0.5, duration 1 and 2 loops starts it at 2 and adds a span of 2.5, giving 4.5.
  owner->duration = std::max(owner->duration, start + added->Span());
}

void TweenManager::Update() {
  // Both clocks are read once, so every tween in the pass is placed at the same moment.
  double scaledNow = Now(false);
  double unscaledNow = Now(true);
  // Tweens made during this pass wait for the next one.
  size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    // Read by position on each turn, because a callback that makes a tween appends to _live and
    // may move its storage. Entries are not removed until the walk is over, so positions hold.
    uint32_t index = _live[i];
    // Like a component's hook, a tween whose callback throws is logged and the others go on; it is
    // killed, so that it does not throw again every frame.
    try {
      Step(index, scaledNow, unscaledNow);
    } catch (const std::exception& error) {
      MarkDead(index);
      _runtime.GetLog().Exception(std::string("Tween: killed after its callback threw: ") + error.what());
    } catch (...) {
      MarkDead(index);
      _runtime.GetLog().Exception("Tween: killed after its callback threw");
    }
  }
  FreeDeadSlots();
}

void TweenManager::Step(uint32_t index, double scaledNow, double unscaledNow) {
  TweenSlot& slot = _slots[index];
  if (slot.parent != detail::kNoSlot || !IsLive(index)) return;
  // This comes before the state test so that it also reaches a Completed tween, which is kept
  // until it is killed or its target goes.
  if (slot.hasTarget && !slot.target) {
    MarkDead(index);
    return;
  }
  if (slot.state != SlotState::Live) return;
  double position = (slot.unscaled ? unscaledNow : scaledNow) - slot.createdAt - slot.delay;
  if (position < 0.0) return;
  // Callbacks inside Seek may kill this tween. The kill raises the generation, and the comparison
  // below then keeps Finish from completing it a second time.
  uint32_t generation = slot.generation;
  bool finished = Seek(index, position);
  if (finished && slot.generation == generation && slot.state == SlotState::Live) Finish(index);
}

void TweenManager::Start(TweenSlot& slot) {
  // Set before reading, so a getter that completes its own tween does not make SeekEnd read the
  // start again.
  slot.started = true;
  slot.ReadStart();
}

bool TweenManager::Seek(uint32_t index, double position) {
  TweenSlot& slot = _slots[index];
  // A zero duration cannot be divided by below. The end value is written once, here or earlier in
  // Launch.
  if (slot.duration <= 0.0f) {
    if (!slot.started) {
      Start(slot);
      slot.Apply(1.0f, 1.0f);
    }
    return true;
  }
  if (!slot.started) Start(slot);

  // With duration 2 and 3 loops, position 5 is cycle 2 at progress 0.5. Position 6 finishes and is
  // pinned to cycle 2 at progress 1; plain division would give cycle 3 at progress 0, which is the
  // start value again.
  bool finished = !slot.HasEndlessLoops() && position >= static_cast<double>(slot.duration) * slot.loops;
  int64_t cycle;
  float progress;
  if (finished) {
    cycle = slot.loops - 1;
    progress = 1.0f;
  } else {
    double cycles = position / slot.duration;  // never negative: truncation is the floor
    cycle = static_cast<int64_t>(cycles);
    progress = static_cast<float>(cycles - static_cast<double>(cycle));
  }

  if (slot.kind == TweenKind::Sequence) {
    // The sequence's own ease bends the clock its children see: an eased 0.25 of a 4 second
    // sequence puts them at second 1.
    SeekChildren(slot, cycle, static_cast<double>(Evaluate(slot.ease, progress)) * slot.duration);
  } else {
    // Odd cycles run backwards. Progress is mirrored before easing, so the way back retraces the
    // same eased values.
    if (slot.loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.0f - progress;
    slot.Apply(progress, Evaluate(slot.ease, progress));
  }
  if (slot.hasOnUpdate) slot.extras->onUpdate();
  return finished;
}

void TweenManager::SeekChildren(TweenSlot& sequence, int64_t cycle, double localTime) {
  // Indexes, not iterators: a callback may append to the sequence.
  std::vector<SequenceChild>& children = sequence.extras->children;
  // Children stay Live after finishing within a cycle, since the next cycle plays them again;
  // `done` is what holds them back until then.
  auto childLive = [&](size_t k) {
    const TweenSlot& slot = _slots[children[k].slot];
    return slot.generation == children[k].generation && slot.state == SlotState::Live;
  };
  // A child whose target was destroyed dies here, before anything is applied to the target.
  auto targetGone = [&](size_t k) {
    const TweenSlot& slot = _slots[children[k].slot];
    if (!slot.hasTarget || slot.target) return false;
    MarkDead(children[k].slot);
    return true;
  };
  auto finishChild = [&](size_t k) {
    // Marked before the callback runs, so a seek of the same sequence from inside it cannot
    // complete this child twice.
    children[k].done = true;
    TweenSlot& slot = _slots[children[k].slot];
    if (slot.extras->onComplete) slot.extras->onComplete();
  };

  // Only the cycle last played is finished off. A frame that jumps from cycle 0 to cycle 2
  // completes the remaining children once and goes on in cycle 2, without playing cycle 1.
  if (cycle != sequence.extras->sequenceCycle) {
    // The clock wrapped into a new cycle: what still played finishes the old one first.
    for (size_t k = 0; k < children.size(); ++k) {
      if (children[k].done || !childLive(k) || targetGone(k)) continue;
      SeekEnd(children[k].slot);
      finishChild(k);
    }
    // Only `done` is cleared. `started` stays set, so later cycles reuse the start values read in
    // the first.
    for (SequenceChild& child : children) child.done = false;
    sequence.extras->sequenceCycle = cycle;
  }

  for (size_t k = 0; k < children.size(); ++k) {
    if (children[k].done || !childLive(k) || targetGone(k)) continue;
    uint32_t index = children[k].slot;
    const TweenSlot& slot = _slots[index];
    // A child at 1.5 with delay 0.5 is 1 second in when the sequence is at 3. The list is ordered
    // by `at` without the delay, so a child still waiting does not mean that the ones behind it
    // are waiting too.
    double local = localTime - children[k].at - slot.delay;
    if (local < 0.0) continue;
    // Liveness is tested again because the child's callbacks may have killed it during Seek.
    if (Seek(index, local) && childLive(k)) finishChild(k);
  }
}

void TweenManager::SeekEnd(uint32_t index) {
  TweenSlot& slot = _slots[index];
  if (slot.kind == TweenKind::Sequence) {
    slot.started = true;
    // Passing the stored cycle avoids the wrap branch, so children already done are not completed
    // again.
    SeekChildren(slot, slot.extras->sequenceCycle, slot.duration);
  } else {
    if (!slot.started) Start(slot);
    int64_t lastCycle = slot.HasEndlessLoops() ? 0 : slot.loops - 1;
    // A yoyo with an even number of loops ends on a backward play: 2 loops give last cycle 1 and
    // progress 0, so the tween comes to rest at its start value.
    float progress = slot.loopType == LoopType::Yoyo && lastCycle % 2 == 1 ? 0.0f : 1.0f;
    slot.Apply(progress, Evaluate(slot.ease, progress));
  }
  if (slot.hasOnUpdate) slot.extras->onUpdate();
}

void TweenManager::Finish(uint32_t index) {
  TweenSlot& slot = _slots[index];
  // Killed before the callback runs, so the callback sees its tween inactive and cannot end it twice.
  if (slot.autoKill) {
    MarkDead(index);
  } else {
    slot.state = SlotState::Completed;
  }
  // The callback is still there after MarkDead, because extras are cleared only when FreeDeadSlots
  // resets the slot.
  if (slot.extras->onComplete) slot.extras->onComplete();
}

void TweenManager::KillSlot(uint32_t index, bool complete) {
  TweenSlot& slot = _slots[index];
  // Completing does not count as live, so a callback that kills its own tween during a completing
  // kill returns here instead of recursing.
  if (!IsLive(index)) return;
  bool targetGone = slot.hasTarget && !slot.target;
  // A Completed tween has already run its completion, and one without its target has nothing left
  // to write to, so both just die.
  if (!complete || slot.state == SlotState::Completed || targetGone) {
    MarkDead(index);
    return;
  }
  slot.state = SlotState::Completing;
  try {
    SeekEnd(index);
  } catch (...) {
    MarkDead(index);  // a throwing step callback still ends the tween, never leaves it half killed
    throw;
  }
  MarkDead(index);
  if (slot.extras->onComplete) slot.extras->onComplete();
}

void TweenManager::MarkDead(uint32_t index) {
  TweenSlot& slot = _slots[index];
  // Makes a repeated call harmless: the counters drop once per life, and the generation is not
  // raised again.
  if (slot.state == SlotState::Free || slot.state == SlotState::Dead) return;
  slot.state = SlotState::Dead;
  ++slot.generation;
  _hasDead = true;
  --(slot.kind == TweenKind::Sequence ? _liveSequences : _liveTweens);
  for (const SequenceChild& child : slot.extras->children) {
    // The generation test skips a child that was killed on its own and whose slot may now hold
    // another tween. A nested sequence takes its own children along through the recursion.
    if (_slots[child.slot].generation == child.generation) MarkDead(child.slot);
  }
}

void TweenManager::FreeDeadSlots() {
  if (!_hasDead) return;
  _hasDead = false;
  auto dead = [this](uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (slot.state != SlotState::Dead) return false;
    slot.Reset();
    _free.push_back(index);
    return true;
  };
  // remove_if keeps the order of what remains, so _live stays in creation order. The predicate
  // also recycles each dead slot as it drops it.
  _live.erase(std::remove_if(_live.begin(), _live.end(), dead), _live.end());
}

int32_t TweenManager::Kill(TweenId id, bool complete) {
  if (id.IsNone()) return 0;
  int32_t killed = 0;
  // The count is fixed first, so tweens made by completion callbacks are spared. Those that died
  // through an earlier kill in this loop fail IsLive and are not counted.
  size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t index = _live[i];
    if (!IsLive(index) || !(_slots[index].extras->id == id)) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

int32_t TweenManager::KillTarget(engine::Object& target, bool complete) {
  // Matches by the tween's stored target, so children of a sequence are killed and counted
  // individually.
  engine::Ref<engine::Object> wanted(target);
  int32_t killed = 0;
  size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t index = _live[i];
    if (!IsLive(index) || !_slots[index].hasTarget || !(_slots[index].target == wanted)) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

int32_t TweenManager::KillAll(bool complete) {
  int32_t killed = 0;
  size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t index = _live[i];
    // A sequence's tweens go with their sequence.
    if (!IsLive(index) || _slots[index].parent != detail::kNoSlot) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

std::vector<Tween> TweenManager::ActiveTweens(TweenId id) const {
  std::vector<Tween> found;
  for (uint32_t index : _live) {
    const TweenSlot& slot = _slots[index];
    // An empty id matches nothing, although untagged tweens store an equal one.
    if (IsLive(index) && !id.IsNone() && slot.extras->id == id)
      found.push_back(Tween(TweenHandle(_world, index, slot.generation)));
  }
  return found;
}

std::vector<Tween> TweenManager::ActiveTweens(const engine::Object& target) const {
  std::vector<Tween> found;
  for (uint32_t index : _live) {
    const TweenSlot& slot = _slots[index];
    if (IsLive(index) && slot.hasTarget && slot.target.Get() == &target) {
      found.push_back(Tween(TweenHandle(_world, index, slot.generation)));
    }
  }
  return found;
}

// Reserves no storage: the numbers are warning thresholds. Both warnings are armed again and
// tested at once, as the count may already be above the new limit.
void TweenManager::SetCapacity(int32_t tweens, int32_t sequences) {
  _tweenCapacity = tweens;
  _sequenceCapacity = sequences;
  _warnedTweens = false;
  _warnedSequences = false;
  WarnAboveCapacity();
}

void TweenManager::WarnAboveCapacity() {
  // Reaching the capacity is quiet; with 200, the 201st live tween warns. The flag then holds
  // further warnings back until SetCapacity.
  if (!_warnedTweens && _liveTweens > _tweenCapacity) {
    _warnedTweens = true;
    _runtime.GetLog().Warning("Tween: " + std::to_string(_liveTweens) +
                              " tweens alive, above the capacity of " + std::to_string(_tweenCapacity) +
                              "; they all play, raise the capacity to match");
  }
  if (!_warnedSequences && _liveSequences > _sequenceCapacity) {
    _warnedSequences = true;
    _runtime.GetLog().Warning("Tween: " + std::to_string(_liveSequences) +
                              " sequences alive, above the capacity of " + std::to_string(_sequenceCapacity) +
                              "; they all play, raise the capacity to match");
  }
}

}  // namespace tween
