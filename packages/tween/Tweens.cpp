/*
 * Starts every tween by the same path: the current manager adds a slot, a small lambda writes the
 * end values into it, and the manager launches it. The public functions choose the kind and
 * arrange the arguments, while helpers share the filling among transform tweens. Plain end values
 * go into the slot itself; rotations, paths and callbacks go into its extras. Nothing here reads a
 * start value. The kill functions forward to the same current manager, so they act on the tweens
 * made here.
 */
#include "packages/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/tween/TweenManager.h"

namespace tween {

using detail::TweenKind;
using detail::TweenSlot;
using engine::Vector3;

namespace {

// Makes a live tween, lets `fill` set its values, then launches it.
template <class Fill>
Tween Make(TweenKind kind, float duration, engine::Object* target, Fill fill) {
  // One manager is fetched and used for all three steps, so the handle from Add is looked up and
  // launched where it was created.
  TweenManager& manager = TweenManager::Current();
  Tween tween = manager.Add(kind, duration, target);
  // Filling must come before Launch, because until then the slot has no transform, end value or
  // callback from this call. The lambda runs before Make returns, which is why the callers can
  // capture their parameters by reference.
  fill(manager.SlotOf(tween));
  manager.Launch(tween);
  return tween;
}

// The slot keeps the transform to be moved, while the tween's target is its game object, the same
// object that KillTarget uses when given a transform.
Tween TransformTo(TweenKind kind, engine::Transform& transform, float duration, Vector3 end) {
  return Make(kind, duration, &transform.GetGameObject(), [&](TweenSlot& slot) {
    slot.transform = &transform;
    slot.to = end;
  });
}

Tween Axis(TweenKind kind, engine::Transform& transform, int32_t axis, float end, float duration) {
  return Make(kind, duration, &transform.GetGameObject(), [&](TweenSlot& slot) {
    slot.transform = &transform;
    slot.axis = axis;
    // The end value sits in x whichever axis is meant: MoveY to 5 stores axis = 1 and to.x = 5,
    // and leaves to.y unset.
    slot.to.x = end;
  });
}

Tween Jumping(TweenKind kind, engine::Transform& transform, Vector3 end, float power, int32_t jumps,
              float duration) {
  return Make(kind, duration, &transform.GetGameObject(), [&](TweenSlot& slot) {
    slot.transform = &transform;
    slot.to = end;
    slot.jumpPower = power;
    // Zero or negative counts become one hop, so the time is never divided into zero shares; 3
    // stays 3, and -2 becomes 1.
    slot.jumps = std::max(jumps, 1);
  });
}

Tween Turning(TweenKind kind, engine::Transform& transform, Vector3 eulerDegrees, float duration) {
  return Make(kind, duration, &transform.GetGameObject(), [&](TweenSlot& slot) {
    slot.transform = &transform;
    // The angles are turned into a quaternion once, here, so whole turns are lost: 370 degrees
    // about one axis gives the same orientation as 10. The result goes into the extras, not into
    // `to`.
    slot.extras->rotationTo = engine::Quaternion::Euler(eulerDegrees);
  });
}

}  // namespace

Tween Move(engine::Transform& transform, Vector3 end, float duration) {
  return TransformTo(TweenKind::Move, transform, duration, end);
}
Tween LocalMove(engine::Transform& transform, Vector3 end, float duration) {
  return TransformTo(TweenKind::LocalMove, transform, duration, end);
}

Tween MoveX(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::MoveAxis, transform, 0, end, duration);
}
Tween MoveY(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::MoveAxis, transform, 1, end, duration);
}
Tween MoveZ(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::MoveAxis, transform, 2, end, duration);
}
Tween LocalMoveX(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::LocalMoveAxis, transform, 0, end, duration);
}
Tween LocalMoveY(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::LocalMoveAxis, transform, 1, end, duration);
}
Tween LocalMoveZ(engine::Transform& transform, float end, float duration) {
  return Axis(TweenKind::LocalMoveAxis, transform, 2, end, duration);
}

Tween Jump(engine::Transform& transform, Vector3 end, float power, int32_t jumps, float duration) {
  return Jumping(TweenKind::Jump, transform, end, power, jumps, duration);
}
Tween LocalJump(engine::Transform& transform, Vector3 end, float power, int32_t jumps, float duration) {
  return Jumping(TweenKind::LocalJump, transform, end, power, jumps, duration);
}

Tween Rotate(engine::Transform& transform, Vector3 eulerDegrees, float duration) {
  return Turning(TweenKind::Rotate, transform, eulerDegrees, duration);
}
Tween LocalRotate(engine::Transform& transform, Vector3 eulerDegrees, float duration) {
  return Turning(TweenKind::LocalRotate, transform, eulerDegrees, duration);
}

Tween Scale(engine::Transform& transform, Vector3 end, float duration) {
  return TransformTo(TweenKind::Scale, transform, duration, end);
}
Tween Scale(engine::Transform& transform, float end, float duration) {
  // A single factor is spread over the three axes, so 2 scales to (2, 2, 2).
  return TransformTo(TweenKind::Scale, transform, duration, Vector3{end, end, end});
}

Tween LocalPath(engine::Transform& transform, std::vector<Vector3> points, float duration,
                int32_t resolution) {
  return Make(TweenKind::LocalPath, duration, &transform.GetGameObject(), [&](TweenSlot& slot) {
    slot.transform = &transform;
    // assign replaces whatever the path held, so no earlier points remain. The start position is
    // not added here; only the given points are stored.
    slot.extras->path.assign(points.begin(), points.end());
    // At least one sample per segment is kept, so a resolution of 0 becomes 1.
    slot.extras->pathResolution = std::max(resolution, 1);
  });
}

// The callbacks are moved into the extras, which then own them for as long as the tween needs
// them. With the default null target, KillTarget cannot select the tween, since it takes a
// reference; the id or KillAll still can.
Tween To(engine::Func<float> getter, engine::Action<float> setter, float end, float duration,
         engine::Object* target) {
  return Make(TweenKind::Float, duration, target, [&](TweenSlot& slot) {
    slot.extras->getFloat = std::move(getter);
    slot.extras->setFloat = std::move(setter);
    slot.to.x = end;
  });
}

Tween To(engine::Func<Vector3> getter, engine::Action<Vector3> setter, Vector3 end, float duration,
         engine::Object* target) {
  return Make(TweenKind::Vector, duration, target, [&](TweenSlot& slot) {
    slot.extras->getVector = std::move(getter);
    slot.extras->setVector = std::move(setter);
    slot.to = end;
  });
}

Tween ToInt(engine::Func<int32_t> getter, engine::Action<int32_t> step, int32_t end, float duration,
            engine::Object* target) {
  return Make(TweenKind::Int, duration, target, [&](TweenSlot& slot) {
    slot.extras->getInt = std::move(getter);
    slot.extras->setInt = std::move(step);
    // The end stays an integer instead of going into `to`: a 32-bit float holds whole numbers
    // exactly only up to 16777216, so 16777217 would be rounded and the last step would miss it.
    slot.extras->intTo = end;
  });
}

// The delay is the tween's duration and the callback its onComplete, so no value is animated. The
// target is null, so no object's destruction cancels the call.
Tween DelayedCall(float delay, engine::Action<> callback) {
  return Make(TweenKind::Call, delay, nullptr,
              [&](TweenSlot& slot) { slot.extras->onComplete = std::move(callback); });
}

int32_t Kill(TweenId id, bool complete) {
  return TweenManager::Current().Kill(id, complete);
}
int32_t KillTarget(engine::Object& target, bool complete) {
  return TweenManager::Current().KillTarget(target, complete);
}
// Selects by game object, so it reaches every tween targeting that object, including plain-value
// tweens that were given it as their target.
int32_t KillTarget(engine::Transform& transform, bool complete) {
  return TweenManager::Current().KillTarget(transform.GetGameObject(), complete);
}
int32_t KillAll(bool complete) {
  return TweenManager::Current().KillAll(complete);
}

}  // namespace tween
