#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Ease.h"
#include "packages/tween/LoopType.h"
#include "packages/tween/TweenId.h"

namespace engine {
class Transform;
}

namespace tween::detail {

enum class TweenKind : uint8_t {
  Move,
  LocalMove,
  MoveAxis,
  LocalMoveAxis,
  Jump,
  LocalJump,
  Rotate,
  LocalRotate,
  Scale,
  Float,
  Int,
  Vector,
  LocalPath,
  Call,
  Sequence,
};

enum class SlotState : uint8_t {
  Free,
  Live,        // waiting for its delay or running
  Completed,   // played to its end with auto-kill off; stays until killed
  Completing,  // being killed with completion: jumping to its end and running its callbacks
  Dead,        // killed; the slot is freed at the end of the next update
};

inline constexpr uint32_t kNoSlot = UINT32_MAX;

// A tween inside a sequence: where on the sequence's clock it starts, and whether it has played to
// its end in the sequence's current cycle.
struct SequenceChild {
  uint32_t slot;
  uint32_t generation;
  float at;
  bool done = false;
};

// The parts of a tween that few kinds or few moments need: kept apart from TweenSlot so that the
// per-frame walk over many tweens stays in few cache lines.
struct TweenSlotExtras {
  engine::Quaternion rotationFrom;
  engine::Quaternion rotationTo;
  int32_t intFrom = 0;
  int32_t intTo = 0;
  TweenId id;
  engine::Action<> onUpdate;
  engine::Action<> onComplete;
  engine::Func<float> getFloat;
  engine::Action<float> setFloat;
  engine::Func<int32_t> getInt;
  engine::Action<int32_t> setInt;
  engine::Func<engine::Vector3> getVector;
  engine::Action<engine::Vector3> setVector;

  // A path: its points (the start first) and the cumulative length at each sample along it.
  std::vector<engine::Vector3> path;
  std::vector<float> pathLengths;
  int32_t pathResolution = 10;

  // A sequence: its tweens ordered by start time, and the cycle they last played in.
  std::vector<SequenceChild> children;
  int64_t sequenceCycle = 0;
};

// One tween or sequence in the manager's flat storage. Plain data: the manager owns the life cycle
// and the clock, the slot knows how to read its start values and write an eased progress.
struct TweenSlot {
  // Reads the target's current values as the start; called once, when the tween starts.
  void ReadStart();
  // Writes the value at linear progress `progress` and its eased form `eased`: exactly the end value
  // at 1 and the start at 0. Only a jump's arcs follow the linear progress.
  void Apply(float progress, float eased);
  // The time one play of this tween takes inside a sequence: its delay and its loops (an endless
  // loop counts once).
  float Span() const { return delay + duration * static_cast<float>(loops > 0 ? loops : 1); }
  bool HasEndlessLoops() const { return loops < 0; }
  // Called when the slot is taken again: every field back to its default, the generation and the
  // extras' memory kept.
  void Reset();

  uint32_t generation = 1;
  SlotState state = SlotState::Free;
  TweenKind kind = TweenKind::Call;
  Ease ease = Ease::Default;
  LoopType loopType = LoopType::Restart;
  bool started = false;
  bool unscaled = false;
  bool autoKill = true;
  bool hasTarget = false;
  bool hasOnUpdate = false;
  uint32_t parent = kNoSlot;
  int32_t loops = 1;

  // Timing. createdAt is the clock (scaled or unscaled) at creation; the delay counts from it.
  double createdAt = 0;
  float delay = 0;
  float duration = 0;

  // What the tween acts on. A tween with a target dies silently once the target is gone.
  engine::Ref<engine::Object> target;
  engine::Transform* transform = nullptr;

  // Positions, scales and plain floats (in x).
  engine::Vector3 from;
  engine::Vector3 to;
  float jumpPower = 0;
  int32_t jumps = 1;
  int32_t axis = 0;  // 0, 1, 2 for x, y, z

  TweenSlotExtras* extras = nullptr;  // this slot's own, set by the store

 private:
  // Puts the start in front of the path's points and measures it, `pathResolution` samples per
  // segment, so the tween moves along it at an even pace.
  void MeasurePath();
  engine::Vector3 PathPosition(float eased) const;
};

}  // namespace tween::detail
