#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Tween.h"
#include "packages/tween/TweenId.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

// Tweens of the live runtime. Every tween moves from the values its target has when it starts to the
// end value given here, over `duration` seconds of scaled time (see TweenOptions for the rest).
// A transform tween's target is the transform's game object; a plain value's target is the object
// given, if any. Either way a tween whose target is destroyed is killed silently.
namespace tween {

// Transforms.
Tween Move(engine::Transform& transform, engine::Vector3 end, float duration);
Tween LocalMove(engine::Transform& transform, engine::Vector3 end, float duration);
// One axis of the position; the other two are left to whatever else moves them.
Tween MoveX(engine::Transform& transform, float end, float duration);
Tween MoveY(engine::Transform& transform, float end, float duration);
Tween MoveZ(engine::Transform& transform, float end, float duration);
Tween LocalMoveX(engine::Transform& transform, float end, float duration);
Tween LocalMoveY(engine::Transform& transform, float end, float duration);
Tween LocalMoveZ(engine::Transform& transform, float end, float duration);
// `jumps` hops of height `power` on the way to `end`: the eased straight line, plus a parabola
// power * 4u(1 - u) on the vertical axis over each equal share u of the time. Lands exactly on end.
Tween Jump(engine::Transform& transform, engine::Vector3 end, float power, int32_t jumps, float duration);
Tween LocalJump(engine::Transform& transform, engine::Vector3 end, float power, int32_t jumps,
                float duration);
// To the rotation of the Euler angles (degrees), the shortest way (never more than a half turn), by
// spherical interpolation; ends exactly on that rotation.
Tween Rotate(engine::Transform& transform, engine::Vector3 eulerDegrees, float duration);
Tween LocalRotate(engine::Transform& transform, engine::Vector3 eulerDegrees, float duration);
// The local scale.
Tween Scale(engine::Transform& transform, engine::Vector3 end, float duration);
Tween Scale(engine::Transform& transform, float end, float duration);
// Along a Catmull-Rom curve in local space from the local position at start through `points`, at an
// even pace measured with `resolution` samples per segment.
Tween LocalPath(engine::Transform& transform, std::vector<engine::Vector3> points, float duration,
                int32_t resolution = 10);

// Plain values through a getter and a setter; the getter is read once, at start.
Tween To(engine::Func<float> getter, engine::Action<float> setter, float end, float duration,
         engine::Object* target = nullptr);
Tween To(engine::Func<engine::Vector3> getter, engine::Action<engine::Vector3> setter, engine::Vector3 end,
         float duration, engine::Object* target = nullptr);
// A whole number: each step gets the nearest integer (halves away from zero); the last is exactly
// `end`.
Tween ToInt(engine::Func<int32_t> getter, engine::Action<int32_t> step, int32_t end, float duration,
            engine::Object* target = nullptr);

// Runs `callback` after `delay` seconds (scaled, or unscaled with SetUnscaled) as the tween's
// completion; killing it with completion runs it at once.
Tween DelayedCall(float delay, engine::Action<> callback);

// Kills, in creation order, the tweens with the id, on the target, or all; returns how many. With
// `complete` each jumps to its end and runs its callbacks first.
int32_t Kill(TweenId id, bool complete = false);
int32_t KillTarget(engine::Object& target, bool complete = false);
int32_t KillTarget(engine::Transform& transform, bool complete = false);
int32_t KillAll(bool complete = false);

}  // namespace tween
