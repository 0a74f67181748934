/*
 * Animates positions, rotations, scales and colours over time by handing step objects to
 * UpdateService. A public Tween or Loop call has a factory build a value job that holds start, end
 * and target; Run then wraps it in a TweenJob, registers it and returns a token. At each step
 * TweenJob turns the elapsed time into a ratio, shapes the ratio and passes it to the value job.
 * Start values are read when the call is made, not at the first step. A null target throws at the
 * call, while a target lost later just ends the tween.
 */
#include "framework/Util/TweenUtil.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Velmorant::Util {

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::ui::Color;

engine::Time& Clocks() {
  return engine::Runtime::Current().GetTime();
}

// The gap is computed once up front, so a step costs one multiplication and one addition per
// component. The ratio is not clamped: an easing function that returns 1.1 overshoots the end by a
// tenth of the gap.
Vector3 Lerp(Vector3 start, Vector3 gap, float ratio) {
  return start + gap * ratio;
}
// Alpha is blended like the other channels, so a colour tween can also fade.
Color Lerp(Color start, Color gap, float ratio) {
  return {start.r + gap.r * ratio, start.g + gap.g * ratio, start.b + gap.b * ratio, start.a + gap.a * ratio};
}
// Overloaded for both value types, so that LerpJob can call Gap and Lerp without knowing which one
// it holds.
Vector3 Gap(Vector3 start, Vector3 end) {
  return end - start;
}
Color Gap(Color start, Color end) {
  return {end.r - start.r, end.g - start.g, end.b - start.b, end.a - start.a};
}

// A value moved from start to end along the ratio, while its target lives.
template <class V>
class LerpJob final : public TweenUtil::ITweenJob {
 public:
  // The job knows its target only through two functions, one telling whether it still lives and
  // one writing a value. This lets transforms, materials, sprites and graphics share the class.
  LerpJob(std::function<bool()> alive, std::function<void(V)> set, V start, V end)
      : _alive(std::move(alive)), _set(std::move(set)), _start(start), _end(end), _gap(Gap(start, end)) {}
  bool IsInvalid() const override { return !_alive(); }
  void Set(float ratio) override { _set(Lerp(_start, _gap, ratio)); }
  void SetStart() override { _set(_start); }
  // Writes the stored end rather than start + gap * 1, so rounding cannot leave the final value
  // slightly off.
  void SetEnd() override { _set(_end); }

 private:
  std::function<bool()> _alive;
  std::function<void(V)> _set;
  V _start, _end, _gap;
};

// A rotation turned from start by a share of the Euler gap (each angle taken in [0, 360)).
class RotationJob final : public TweenUtil::ITweenJob {
 public:
  // The gap is a plain difference of Euler angles and does not look for the shorter way: from 350
  // to 10 degrees about one axis it is -340, so the turn runs back through 180.
  RotationJob(engine::Ref<engine::GameObject> target, bool local, Quaternion start, Quaternion end)
      : _target(target),
        _local(local),
        _start(start),
        _end(end),
        _gap(end.EulerAngles() - start.EulerAngles()) {}
  bool IsInvalid() const override { return !_target; }
  // Each step begins again from the stored start, not from the current rotation. Errors do not
  // build up from frame to frame, and changes made to the rotation by other code in between are
  // overwritten.
  void Set(float ratio) override { Apply(_start * Quaternion::Euler(_gap * ratio)); }
  void SetStart() override { Apply(_start); }
  // Writes the stored rotation, so the finish does not rest on how the start and the full Euler
  // gap combine.
  void SetEnd() override { Apply(_end); }

 private:
  // Dereferences the target without a check, so IsInvalid has to be false beforehand.
  void Apply(Quaternion rotation) {
    engine::Transform& transform = _target->GetTransform();
    _local ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
  }
  engine::Ref<engine::GameObject> _target;
  // Chooses the space that is written to; the start and end rotations must be given in that same
  // space.
  bool _local;
  Quaternion _start, _end;
  Vector3 _gap;
};

// Steps one tween: the first step at its begin time, then on its clock each frame.
class TweenJob final : public UpdateService::IJob {
 public:
  // Takes the parameters by value, so the caller's Params may change or go away without touching
  // the running tween.
  TweenJob(bool isLoop, std::unique_ptr<TweenUtil::ITweenJob> job, TweenUtil::Params args)
      : _isLoop(isLoop), _job(std::move(job)), _args(std::move(args)) {}

  // Returns true when nothing is left to do and false while the tween goes on. A lost target and a
  // normal finish give the same true, so the result alone does not tell them apart.
  bool Step() override {
    double now;
    if (_first) {
      _first = false;
      // An empty std::function throws when called, so a missing easing function becomes the linear
      // one before the shaper is built from it.
      if (!_args.timeModular) _args.timeModular = &TweenUtil::Linear;
      if (_args.isYoyo) {
        // Yoyo runs before the easing function, so the way back mirrors the way out: t = 0.25 and
        // t = 0.75 both hand it 0.5.
        _shaper = [modular = _args.timeModular](float t) { return modular(TweenUtil::Yoyo(t)); };
      } else {
        _shaper = _args.timeModular;
      }
      // Using the begin time instead of the clock makes elapsed exactly 0, so a tween with a
      // positive duration shows its starting point first, however late this step comes. The next
      // step catches up with the clock.
      now = _args.secBegin;
    } else {
      now = _args.GetTimer()();
    }
    // Must come before any write, because the setters for transforms, sprites and graphics
    // dereference the target without a check of their own.
    if (_job->IsInvalid()) return true;
    const double elapsed = now - _args.secBegin;
    if (_isLoop) {
      const double duration = _args.secDuration;
      // With a duration of 2 and 5 seconds elapsed the remainder is 1 and the ratio 0.5. The
      // division is done in double and only its result is narrowed, so a loop that has run for a
      // long time keeps its precision. A duration of 0 cannot be divided by, so 0 or less fixes
      // the ratio at 1, which Yoyo turns into 0.
      _job->Set(_shaper(duration > 0 ? static_cast<float>(std::fmod(elapsed, duration) / duration) : 1.0f));
      // Only a lost target makes a loop return true.
      return false;
    }
    // A duration of 0 or less meets this test on the very first step, so the division below is
    // reached only with a positive duration.
    if (now >= _args.secBegin + _args.secDuration) {
      // A yoyo finishes where it began, because Yoyo(1) is 0. The easing function is not asked
      // here, so the exact start or end is set even if that function gives something else at 1.
      _args.isYoyo ? _job->SetStart() : _job->SetEnd();
      return true;
    }
    _job->Set(_shaper(static_cast<float>(elapsed / _args.secDuration)));
    return false;
  }

 private:
  bool _isLoop;
  bool _first = true;
  std::unique_ptr<TweenUtil::ITweenJob> _job;
  TweenUtil::Params _args;
  // Empty until the first step fills it; the later steps rely on that.
  std::function<float(float)> _shaper;
};

// Lets a factory fail at the call itself, where the caller can catch the exception, rather than in
// a later frame.
engine::Component& Need(engine::Component* to) {
  if (to == nullptr) throw std::invalid_argument("TweenUtil : to is null");
  return *to;
}

// Position, rotation and scale tweens watch the game object, not the component that was passed in,
// so removing only that component does not stop them.
engine::Ref<engine::GameObject> ObjectOf(engine::Component& component) {
  return engine::Ref<engine::GameObject>(component.GetGameObject());
}

// The closure holds its own Ref, whose conversion to bool is the test for a living target.
std::function<bool()> Alive(engine::Ref<engine::GameObject> target) {
  return [target] { return static_cast<bool>(target); };
}

}  // namespace

// Scaled, unscaled and real time, in that order. Each entry fetches the runtime when it is called,
// so building this table during static initialisation needs no runtime yet.
const std::array<TweenUtil::Clock, 3> TweenUtil::TIME = {
    [] { return Clocks().ScaledTimeExact(); },
    [] { return Clocks().UnscaledTimeExact(); },
    [] { return Clocks().RealTimeExact(); },
};

// The clock type is already set when SetBeginNow runs.
TweenUtil::Params::Params(TimeType type) : timeType(type) {
  SetBeginNow();
}

// Takes over only the token's clock type, which puts a follow-up tween on the same clock. The
// token's own begin time is not carried over.
TweenUtil::Params::Params(const Token& token) : timeType(token.TypeTime) {
  SetBeginNow();
}

// Serves the overloads that take isYoyo and secDuration directly: they run on the scaled clock and
// are given no easing function here.
TweenUtil::Params TweenUtil::Params::Scaled(bool isYoyo, double secDuration) {
  Params params(TimeType::Scale);
  params.isYoyo = isYoyo;
  params.secDuration = secDuration;
  return params;
}

// The closure keeps its own curve, so the caller's reference need not outlive the call. The
// duration is the time of the last key. An empty key list has no last element to read, so it gives
// 0, and a one-shot tween then finishes on its first step.
void TweenUtil::Params::SetCurve(const engine::AnimationCurve& curve) {
  timeModular = [curve](float t) { return curve.Evaluate(t); };
  secDuration = curve.Keys().empty() ? 0.0 : curve.Keys().back().time;
}

// Folds the range 0 to 1 into a rise and a fall: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1, and 1
// gives 0 again.
float TweenUtil::Yoyo(float t) {
  return 1.0f - std::abs(2.0f * t - 1.0f);
}

// The share of the current period that has passed: t = 5 with length 2 gives 1 / 2 = 0.5. The
// length must not be 0, which yields NaN. The remainder keeps the sign of t, so with a positive
// length a negative t gives a result of 0 or less.
float TweenUtil::Repeat(double t, double length) {
  return static_cast<float>(std::fmod(t, length) / length);
}

// Every Tween and Loop call below ends here. The job gets its own copy of args, so one Params can
// start several tweens, which then share a begin time and stay in step. The token carries the
// service's key together with the clock type and begin time of args.
TweenUtil::Token TweenUtil::Run(bool isLoop, Job job, const Params& args, Callback callback) {
  const int32_t key =
      UpdateService::AddJob(std::make_unique<TweenJob>(isLoop, std::move(job), args), std::move(callback));
  return Token{key, args.timeType, args.secBegin};
}

// The target travels from the other component's position to where it stands now, so it is both the
// thing moved and the end point. Both positions are read once, and moving the other component
// later has no effect. The local start can be passed by address because WorldPosition copies the
// value before it returns.
TweenUtil::Job TweenUtil::PositionFrom(engine::Component* to, engine::Component* from) {
  engine::Component& target = Need(to);
  if (from == nullptr) throw std::invalid_argument("TweenUtil : form is null");
  const Vector3 start = from->GetTransform().Position();
  return WorldPosition(&target, &start, target.GetTransform().Position());
}

// A null start means the current position, read now. A tween started while another one still moves
// the object therefore begins from wherever the object is at this call.
TweenUtil::Job TweenUtil::WorldPosition(engine::Component* to, const Vector3* start, Vector3 end) {
  const auto target = ObjectOf(Need(to));
  return std::make_unique<LerpJob<Vector3>>(
      Alive(target), [target](Vector3 v) { target->GetTransform().SetPosition(v); },
      start ? *start : target->GetTransform().Position(), end);
}

// Works as WorldPosition does, but start and end are relative to the parent, so the object still
// moves along with a parent that is itself moving.
TweenUtil::Job TweenUtil::LocalPosition(engine::Component* to, const Vector3* start, Vector3 end) {
  const auto target = ObjectOf(Need(to));
  return std::make_unique<LerpJob<Vector3>>(
      Alive(target), [target](Vector3 v) { target->GetTransform().SetLocalPosition(v); },
      start ? *start : target->GetTransform().LocalPosition(), end);
}

// The target is checked first, so with both arguments null the message is the one about the
// target. The point is taken from the other component once; the target does not track it
// afterwards.
TweenUtil::Job TweenUtil::LookAtFrom(engine::Component* to, engine::Component* from) {
  Need(to);
  if (from == nullptr) throw std::invalid_argument("TweenUtil : form is null");
  return LookAtPoint(to, from->GetTransform().Position(), false);
}

// The direction runs from the target's position to the point, and both must be in the same space.
// With local set, the point is compared with the local position and the result is written as a
// local rotation, so the point has to be given in the parent's space. The end rotation is fixed
// here, even if the target moves during the tween.
TweenUtil::Job TweenUtil::LookAtPoint(engine::Component* to, Vector3 point, bool local) {
  const auto target = ObjectOf(Need(to));
  const engine::Transform& transform = target->GetTransform();
  const Vector3 from = local ? transform.LocalPosition() : transform.Position();
  const Quaternion start = local ? transform.LocalRotation() : transform.Rotation();
  return std::make_unique<RotationJob>(target, local, start, Quaternion::LookRotation(point - from));
}

// Start and end come as Euler angles and become quaternions here. RotationJob reads the angles
// back to form its gap, so an end of 370 degrees about one axis is a turn to 10, not an extra full
// turn.
TweenUtil::Job TweenUtil::Rotation(engine::Component* to, const Vector3* start, Vector3 end, bool local) {
  const auto target = ObjectOf(Need(to));
  const engine::Transform& transform = target->GetTransform();
  const Quaternion from =
      start ? Quaternion::Euler(*start) : (local ? transform.LocalRotation() : transform.Rotation());
  return std::make_unique<RotationJob>(target, local, from, Quaternion::Euler(end));
}

// Each axis moves on its own: from (1, 1, 1) to (2, 1, 1) the object stretches along x only and
// stands at 1.5 half way.
TweenUtil::Job TweenUtil::Scale(engine::Component* to, const Vector3* start, Vector3 end) {
  const auto target = ObjectOf(Need(to));
  return std::make_unique<LerpJob<Vector3>>(
      Alive(target), [target](Vector3 v) { target->GetTransform().SetLocalScale(v); },
      start ? *start : target->GetTransform().LocalScale(), end);
}

// A material is held by shared pointer, not by Ref, so a weak pointer provides the test for a
// living target. The tween does not keep the material alive: once the last owner lets go, the next
// step ends it.
TweenUtil::Job TweenUtil::MaterialColor(const std::shared_ptr<engine::Material>& to, const Color* start,
                                        Color end) {
  if (!to) throw std::invalid_argument("TweenUtil : to is null");
  std::weak_ptr<engine::Material> material = to;
  return std::make_unique<LerpJob<Color>>([material] { return !material.expired(); },
                                          [material](Color c) {
                                            // Locking keeps the material alive for the length of
                                            // the write.
                                            if (auto held = material.lock()) held->color = c;
                                          },
                                          start ? *start : to->color, end);
}

// Watches the renderer itself rather than its game object, because the colour is written to the
// renderer.
TweenUtil::Job TweenUtil::SpriteColor(engine::SpriteRenderer* to, const Color* start, Color end) {
  if (to == nullptr) throw std::invalid_argument("TweenUtil : to is null");
  engine::Ref<engine::SpriteRenderer> renderer(to);
  return std::make_unique<LerpJob<Color>>([renderer] { return static_cast<bool>(renderer); },
                                          [renderer](Color c) { renderer->SetColor(c); },
                                          start ? *start : to->GetColor(), end);
}

// Follows the same scheme as SpriteColor. The start colour is read through the raw pointer, which
// is known to be non-null by then, and later writes go through the Ref.
TweenUtil::Job TweenUtil::GraphicColor(engine::ui::Graphic* to, const Color* start, Color end) {
  if (to == nullptr) throw std::invalid_argument("TweenUtil : to is null");
  engine::Ref<engine::ui::Graphic> graphic(to);
  return std::make_unique<LerpJob<Color>>([graphic] { return static_cast<bool>(graphic); },
                                          [graphic](Color c) { graphic->SetColor(c); },
                                          start ? *start : to->GetColor(), end);
}

// False selects a one-shot run, which ends after the duration in args; the callback is passed on
// to UpdateService.
TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Component* from, const Params& args,
                                          Callback callback) {
  return Run(false, PositionFrom(to, from), args, std::move(callback));
}

// Like the other short forms below, this only builds Params and hands on to the overload that
// takes them.
TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Component* from, bool isYoyo,
                                          double secDuration, Callback callback) {
  return TweenPosition(to, from, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

// A loop takes no callback, since it has no finish of its own to report, and an empty one is
// registered.
TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Component* from, const Params& args) {
  return Run(true, PositionFrom(to, from), args, {});
}

TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Component* from, bool isYoyo,
                                         double secDuration) {
  return LoopPosition(to, from, Params::Scaled(isYoyo, secDuration));
}

// The null start makes the tween begin at the target's current position.
TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Vector3 end, const Params& args,
                                          Callback callback) {
  return Run(false, WorldPosition(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                          double secDuration, Callback callback) {
  return TweenPosition(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Vector3 end, const Params& args) {
  return Run(true, WorldPosition(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                         double secDuration) {
  return LoopPosition(to, end, Params::Scaled(isYoyo, secDuration));
}

// The address of the parameter is enough, because the factory copies the value before this call
// returns and the job keeps no pointer to it. With linear easing the first step puts the target at
// start, wherever it was before.
TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                          const Params& args, Callback callback) {
  return Run(false, WorldPosition(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                          bool isYoyo, double secDuration, Callback callback) {
  return TweenPosition(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                         const Params& args) {
  return Run(true, WorldPosition(to, &start, end), args, {});
}

TweenUtil::Token TweenUtil::LoopPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                         bool isYoyo, double secDuration) {
  return LoopPosition(to, start, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(engine::Component* to, engine::Vector3 end, const Params& args,
                                               Callback callback) {
  return Run(false, LocalPosition(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                               double secDuration, Callback callback) {
  return TweenLocalPosition(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

// Without yoyo the ratio falls from near 1 back to 0 at the end of each period, so the target
// jumps back to its start.
TweenUtil::Token TweenUtil::LoopLocalPosition(engine::Component* to, engine::Vector3 end,
                                              const Params& args) {
  return Run(true, LocalPosition(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                              double secDuration) {
  return LoopLocalPosition(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(engine::Component* to, engine::Vector3 start,
                                               engine::Vector3 end, const Params& args, Callback callback) {
  return Run(false, LocalPosition(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(engine::Component* to, engine::Vector3 start,
                                               engine::Vector3 end, bool isYoyo, double secDuration,
                                               Callback callback) {
  return TweenLocalPosition(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLocalPosition(engine::Component* to, engine::Vector3 start,
                                              engine::Vector3 end, const Params& args) {
  return Run(true, LocalPosition(to, &start, end), args, {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(engine::Component* to, engine::Vector3 start,
                                              engine::Vector3 end, bool isYoyo, double secDuration) {
  return LoopLocalPosition(to, start, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenLookAt(engine::Component* to, engine::Component* from, const Params& args,
                                        Callback callback) {
  return Run(false, LookAtFrom(to, from), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLookAt(engine::Component* to, engine::Component* from, bool isYoyo,
                                        double secDuration, Callback callback) {
  return TweenLookAt(to, from, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLookAt(engine::Component* to, engine::Component* from, const Params& args) {
  return Run(true, LookAtFrom(to, from), args, {});
}

TweenUtil::Token TweenUtil::LoopLookAt(engine::Component* to, engine::Component* from, bool isYoyo,
                                       double secDuration) {
  return LoopLookAt(to, from, Params::Scaled(isYoyo, secDuration));
}

// Here from is the point to look at, not a starting place; the turn begins at the target's current
// rotation.
TweenUtil::Token TweenUtil::TweenLookAt(engine::Component* to, engine::Vector3 from, const Params& args,
                                        Callback callback) {
  return Run(false, LookAtPoint(to, from, false), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo,
                                        double secDuration, Callback callback) {
  return TweenLookAt(to, from, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLookAt(engine::Component* to, engine::Vector3 from, const Params& args) {
  return Run(true, LookAtPoint(to, from, false), args, {});
}

TweenUtil::Token TweenUtil::LoopLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo,
                                       double secDuration) {
  return LoopLookAt(to, from, Params::Scaled(isYoyo, secDuration));
}

// The true passed on selects parent space for the point, the start rotation and the writes.
TweenUtil::Token TweenUtil::TweenLocalLookAt(engine::Component* to, engine::Vector3 from, const Params& args,
                                             Callback callback) {
  return Run(false, LookAtPoint(to, from, true), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLocalLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo,
                                             double secDuration, Callback callback) {
  return TweenLocalLookAt(to, from, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLocalLookAt(engine::Component* to, engine::Vector3 from, const Params& args) {
  return Run(true, LookAtPoint(to, from, true), args, {});
}

TweenUtil::Token TweenUtil::LoopLocalLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo,
                                            double secDuration) {
  return LoopLocalLookAt(to, from, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenRotation(engine::Component* to, engine::Vector3 end, const Params& args,
                                          Callback callback) {
  return Run(false, Rotation(to, nullptr, end, false), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenRotation(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                          double secDuration, Callback callback) {
  return TweenRotation(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopRotation(engine::Component* to, engine::Vector3 end, const Params& args) {
  return Run(true, Rotation(to, nullptr, end, false), args, {});
}

TweenUtil::Token TweenUtil::LoopRotation(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                         double secDuration) {
  return LoopRotation(to, end, Params::Scaled(isYoyo, secDuration));
}

// An explicit start replaces the current rotation, so the target's rotation before the call plays
// no part.
TweenUtil::Token TweenUtil::TweenRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                          const Params& args, Callback callback) {
  return Run(false, Rotation(to, &start, end, false), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                          bool isYoyo, double secDuration, Callback callback) {
  return TweenRotation(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                         const Params& args) {
  return Run(true, Rotation(to, &start, end, false), args, {});
}

TweenUtil::Token TweenUtil::LoopRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                         bool isYoyo, double secDuration) {
  return LoopRotation(to, start, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(engine::Component* to, engine::Vector3 end, const Params& args,
                                               Callback callback) {
  return Run(false, Rotation(to, nullptr, end, true), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                               double secDuration, Callback callback) {
  return TweenLocalRotation(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(engine::Component* to, engine::Vector3 end,
                                              const Params& args) {
  return Run(true, Rotation(to, nullptr, end, true), args, {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                              double secDuration) {
  return LoopLocalRotation(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(engine::Component* to, engine::Vector3 start,
                                               engine::Vector3 end, const Params& args, Callback callback) {
  return Run(false, Rotation(to, &start, end, true), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(engine::Component* to, engine::Vector3 start,
                                               engine::Vector3 end, bool isYoyo, double secDuration,
                                               Callback callback) {
  return TweenLocalRotation(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(engine::Component* to, engine::Vector3 start,
                                              engine::Vector3 end, const Params& args) {
  return Run(true, Rotation(to, &start, end, true), args, {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(engine::Component* to, engine::Vector3 start,
                                              engine::Vector3 end, bool isYoyo, double secDuration) {
  return LoopLocalRotation(to, start, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenScale(engine::Component* to, engine::Vector3 end, const Params& args,
                                       Callback callback) {
  return Run(false, Scale(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenScale(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                       double secDuration, Callback callback) {
  return TweenScale(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopScale(engine::Component* to, engine::Vector3 end, const Params& args) {
  return Run(true, Scale(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopScale(engine::Component* to, engine::Vector3 end, bool isYoyo,
                                      double secDuration) {
  return LoopScale(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                       const Params& args, Callback callback) {
  return Run(false, Scale(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                       bool isYoyo, double secDuration, Callback callback) {
  return TweenScale(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                      const Params& args) {
  return Run(true, Scale(to, &start, end), args, {});
}

TweenUtil::Token TweenUtil::LoopScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                      bool isYoyo, double secDuration) {
  return LoopScale(to, start, end, Params::Scaled(isYoyo, secDuration));
}

// The shared pointer is held only during this call; the caller has to keep the material alive for
// as long as the tween is to run.
TweenUtil::Token TweenUtil::TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color end,
                                       const Params& args, Callback callback) {
  return Run(false, MaterialColor(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color end,
                                       bool isYoyo, double secDuration, Callback callback) {
  return TweenColor(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color end,
                                      const Params& args) {
  return Run(true, MaterialColor(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color end,
                                      bool isYoyo, double secDuration) {
  return LoopColor(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                                       engine::ui::Color end, const Params& args, Callback callback) {
  return Run(false, MaterialColor(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                                       engine::ui::Color end, bool isYoyo, double secDuration,
                                       Callback callback) {
  return TweenColor(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                                      engine::ui::Color end, const Params& args) {
  return Run(true, MaterialColor(to, &start, end), args, {});
}

TweenUtil::Token TweenUtil::LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                                      engine::ui::Color end, bool isYoyo, double secDuration) {
  return LoopColor(to, start, end, Params::Scaled(isYoyo, secDuration));
}

// The sprite and graphic colour calls mirror the material ones and differ only in the factory they
// use.
TweenUtil::Token TweenUtil::TweenColor(engine::SpriteRenderer* to, engine::ui::Color end, const Params& args,
                                       Callback callback) {
  return Run(false, SpriteColor(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(engine::SpriteRenderer* to, engine::ui::Color end, bool isYoyo,
                                       double secDuration, Callback callback) {
  return TweenColor(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(engine::SpriteRenderer* to, engine::ui::Color end, const Params& args) {
  return Run(true, SpriteColor(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopColor(engine::SpriteRenderer* to, engine::ui::Color end, bool isYoyo,
                                      double secDuration) {
  return LoopColor(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenColor(engine::SpriteRenderer* to, engine::ui::Color start,
                                       engine::ui::Color end, const Params& args, Callback callback) {
  return Run(false, SpriteColor(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(engine::SpriteRenderer* to, engine::ui::Color start,
                                       engine::ui::Color end, bool isYoyo, double secDuration,
                                       Callback callback) {
  return TweenColor(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(engine::SpriteRenderer* to, engine::ui::Color start,
                                      engine::ui::Color end, const Params& args) {
  return Run(true, SpriteColor(to, &start, end), args, {});
}

TweenUtil::Token TweenUtil::LoopColor(engine::SpriteRenderer* to, engine::ui::Color start,
                                      engine::ui::Color end, bool isYoyo, double secDuration) {
  return LoopColor(to, start, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenColor(engine::ui::Graphic* to, engine::ui::Color end, const Params& args,
                                       Callback callback) {
  return Run(false, GraphicColor(to, nullptr, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(engine::ui::Graphic* to, engine::ui::Color end, bool isYoyo,
                                       double secDuration, Callback callback) {
  return TweenColor(to, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(engine::ui::Graphic* to, engine::ui::Color end, const Params& args) {
  return Run(true, GraphicColor(to, nullptr, end), args, {});
}

TweenUtil::Token TweenUtil::LoopColor(engine::ui::Graphic* to, engine::ui::Color end, bool isYoyo,
                                      double secDuration) {
  return LoopColor(to, end, Params::Scaled(isYoyo, secDuration));
}

TweenUtil::Token TweenUtil::TweenColor(engine::ui::Graphic* to, engine::ui::Color start,
                                       engine::ui::Color end, const Params& args, Callback callback) {
  return Run(false, GraphicColor(to, &start, end), args, std::move(callback));
}

TweenUtil::Token TweenUtil::TweenColor(engine::ui::Graphic* to, engine::ui::Color start,
                                       engine::ui::Color end, bool isYoyo, double secDuration,
                                       Callback callback) {
  return TweenColor(to, start, end, Params::Scaled(isYoyo, secDuration), std::move(callback));
}

TweenUtil::Token TweenUtil::LoopColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end,
                                      const Params& args) {
  return Run(true, GraphicColor(to, &start, end), args, {});
}

// The loop runs on the scaled clock, so it stands still while scaled time is stopped; pass Params
// with another clock type to keep it moving.
TweenUtil::Token TweenUtil::LoopColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end,
                                      bool isYoyo, double secDuration) {
  return LoopColor(to, start, end, Params::Scaled(isYoyo, secDuration));
}

}  // namespace Velmorant::Util
