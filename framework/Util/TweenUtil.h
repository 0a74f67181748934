/*
 * Declares the tween entry points and the small types they pass around. A caller describes timing
 * in a Params, or gives only a yoyo flag and a duration, and calls a Tween or Loop overload. A
 * private builder declared at the end wraps the target in an ITweenJob, and Run takes that job
 * with the timing and callback. The job is stepped by UpdateService, so the call returns while the
 * tween is still running. What comes back is a Token, a small value naming the job, through which
 * the caller can ask whether it still runs or stop it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/world/animation/AnimationCurve.h"
#include "engine/world/render/Material.h"
#include "engine/world/render/SpriteRenderer.h"
#include "framework/Util/UpdateService.h"

namespace Velmorant::Util {

// The framework's own tweens of positions, rotations, scales and colours, stepped by UpdateService.
// Tween forms end after their duration and call their callback with the job key; Loop forms run
// until their target is gone or their token is stopped. A missing `to` throws
// std::invalid_argument "TweenUtil : to is null", a missing `from` "TweenUtil : form is null".
class TweenUtil {
 public:
  // The values double as indexes into TIME, so they must stay 0, 1 and 2 in the same order as that
  // array. A new clock needs both a new value here and a larger array.
  enum class TimeType : int32_t { Scale = 0, Unscale = 1, Real = 2 };
  using Clock = double (*)();
  using Callback = UpdateService::Callback;

  // The clock of each TimeType, in seconds.
  static const std::array<Clock, 3> TIME;

  // Declared ahead because a Params constructor takes a Token by reference, while Token itself is
  // defined after Params and uses only TimeType.
  struct Token;

  // Timing of one tween, separate from what it changes, so one Params can serve several calls.
  // Those calls then share the same secBegin, which keeps their start moments equal on that clock.
  struct Params {
    bool isYoyo = false;
    TimeType timeType = TimeType::Scale;
    // A reading of the clock chosen by timeType, not a delay. It is meaningless on another clock,
    // so changing timeType afterwards calls for SetBeginNow again. With a begin of 10.0 and a
    // duration of 2, a Params first used at 11.0 already has one of its two seconds behind it.
    double secBegin = 0;
    // Stays 0 after the constructors that take a TimeType with a begin or nothing at all, so set
    // it, or call SetCurve, before starting a tween.
    double secDuration = 0;
    // Maps a time ratio to the ratio used for blending; a function returning t * t turns 0.5 into
    // 0.25. The tween calls it long after the starting call has returned, so whatever it captures
    // by reference must live as long as the tween.
    std::function<float(float)> timeModular;  // linear when empty

    // Reads no clock: secBegin stays 0, the clock's own zero point, until it is assigned or
    // SetBeginNow is called.
    Params() = default;
    // Starting now on that clock.
    explicit Params(TimeType type);
    // Takes a begin read earlier, which lets tweens created at different moments count from a
    // common one. The begin must come from the same clock as type.
    Params(TimeType type, double begin) : timeType(type), secBegin(begin) {}
    // Explicit, like the TimeType constructor, so that a Token or a bare TimeType can't slip in
    // where a tween expects its args.
    explicit Params(const Token& token);
    // The (isYoyo, secDuration) forms: the Scale clock, starting now.
    static Params Scaled(bool isYoyo, double secDuration);

    // Returns the clock function, not a time; the caller must call the result to get seconds. The
    // index isn't range-checked, so timeType must be one of the three declared values.
    Clock GetTimer() const { return TIME[static_cast<size_t>(timeType)]; }
    // The first pair of parentheses fetches the clock and the second reads it. Call this after
    // setting timeType, otherwise the begin comes from the previous clock.
    void SetBeginNow() { secBegin = GetTimer()(); }
    // The ratio follows the curve; the duration becomes the time of its last key (0 without keys).
    void SetCurve(const engine::AnimationCurve& curve);
  };

  // A plain value that owns nothing: dropping it leaves the tween running, and copies all name the
  // same job, so stopping through one ends it for the others too.
  struct Token {
    // The key under which UpdateService knows the job; both methods below pass it on unchanged.
    int32_t Value = 0;
    TimeType TypeTime = TimeType::Scale;
    // A reading of the TypeTime clock, so the two fields belong together and make sense only as a
    // pair.
    double SecBegin = 0;

    // Asks UpdateService each time instead of keeping a flag, so the answer also reflects a job
    // that was removed by other means than this token.
    bool IsValid() const { return UpdateService::ContainsJob(Value); }
    // Stops the tween where it is, without its callback.
    void Stop() const { UpdateService::RemoveJob(Value); }
  };

  // What a tween does to its target, kept apart from timing: the job receives ratios and knows
  // nothing of clocks, durations or loops. Each kind of target and property gets its job from a
  // builder at the end of the class.
  class ITweenJob {
   public:
    // Needed because jobs are owned as std::unique_ptr<ITweenJob> and so are deleted through this
    // base type.
    virtual ~ITweenJob() = default;
    // Has to be asked before a job is applied, because components are held by raw pointer and can
    // disappear between two steps.
    virtual bool IsInvalid() const = 0;
    // Takes the position of the blend as a ratio, not elapsed seconds, so the same job works for
    // any duration.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
  };

  // The identity function: it neither clamps nor reshapes, so 0.25 gives 0.25 and 1.5 gives 1.5.
  static float Linear(float t) { return t; }
  static float Yoyo(float t);
  // Takes doubles and narrows only the result. A float near 100000 has steps of about 0.008, which
  // would make long-running times visibly coarse if they were narrowed first.
  static float Repeat(double t, double length);

  // Position
  static Token TweenPosition(engine::Component* to, engine::Component* from, const Params& args,
                             Callback callback = {});
  // Mind the order of the last two values: bool and double convert to each other silently, so
  // passing 2.5, true compiles as isYoyo true with a duration of one second.
  static Token TweenPosition(engine::Component* to, engine::Component* from, bool isYoyo, double secDuration,
                             Callback callback = {});
  // Loop forms take no callback, since they have no end of their own to report. Keep the returned
  // token if the loop must be stopped while its target still exists.
  static Token LoopPosition(engine::Component* to, engine::Component* from, const Params& args);
  static Token LoopPosition(engine::Component* to, engine::Component* from, bool isYoyo, double secDuration);
  // Here `to` is the object being moved, not the destination; the destination is end.
  static Token TweenPosition(engine::Component* to, engine::Vector3 end, const Params& args,
                             Callback callback = {});
  static Token TweenPosition(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration,
                             Callback callback = {});
  static Token LoopPosition(engine::Component* to, engine::Vector3 end, const Params& args);
  static Token LoopPosition(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration);
  // With both ends given, the path doesn't depend on where the object happens to be when the tween
  // is created.
  static Token TweenPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                             const Params& args, Callback callback = {});
  static Token TweenPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                             double secDuration, Callback callback = {});
  static Token LoopPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                            const Params& args);
  static Token LoopPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                            double secDuration);
  // LocalPosition
  static Token TweenLocalPosition(engine::Component* to, engine::Vector3 end, const Params& args,
                                  Callback callback = {});
  static Token TweenLocalPosition(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration,
                                  Callback callback = {});
  // Unlike the world position forms, the local ones accept only coordinates, never a second
  // component.
  static Token LoopLocalPosition(engine::Component* to, engine::Vector3 end, const Params& args);
  static Token LoopLocalPosition(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration);
  static Token TweenLocalPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                  const Params& args, Callback callback = {});
  static Token TweenLocalPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                  bool isYoyo, double secDuration, Callback callback = {});
  static Token LoopLocalPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                 const Params& args);
  static Token LoopLocalPosition(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                 bool isYoyo, double secDuration);
  // LookAt
  static Token TweenLookAt(engine::Component* to, engine::Component* from, const Params& args,
                           Callback callback = {});
  // `from` is a component here and a fixed point in the Vector3 overloads. Both are checked for
  // null, as the class comment describes, so only `to` can be missing in the point forms.
  static Token TweenLookAt(engine::Component* to, engine::Component* from, bool isYoyo, double secDuration,
                           Callback callback = {});
  static Token LoopLookAt(engine::Component* to, engine::Component* from, const Params& args);
  static Token LoopLookAt(engine::Component* to, engine::Component* from, bool isYoyo, double secDuration);
  static Token TweenLookAt(engine::Component* to, engine::Vector3 from, const Params& args,
                           Callback callback = {});
  static Token TweenLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo, double secDuration,
                           Callback callback = {});
  static Token LoopLookAt(engine::Component* to, engine::Vector3 from, const Params& args);
  static Token LoopLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo, double secDuration);
  // LocalLookAt
  static Token TweenLocalLookAt(engine::Component* to, engine::Vector3 from, const Params& args,
                                Callback callback = {});
  // Only a point is accepted here, and neither look-at family has a form with an explicit start.
  static Token TweenLocalLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo, double secDuration,
                                Callback callback = {});
  static Token LoopLocalLookAt(engine::Component* to, engine::Vector3 from, const Params& args);
  static Token LoopLocalLookAt(engine::Component* to, engine::Vector3 from, bool isYoyo, double secDuration);
  // Rotation
  static Token TweenRotation(engine::Component* to, engine::Vector3 end, const Params& args,
                             Callback callback = {});
  // Rotations are passed as Vector3 values, not quaternions; the world and local families share
  // one builder and differ only in its flag.
  static Token TweenRotation(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration,
                             Callback callback = {});
  static Token LoopRotation(engine::Component* to, engine::Vector3 end, const Params& args);
  static Token LoopRotation(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration);
  static Token TweenRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                             const Params& args, Callback callback = {});
  static Token TweenRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                             double secDuration, Callback callback = {});
  static Token LoopRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                            const Params& args);
  static Token LoopRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                            double secDuration);
  // LocalRotation
  static Token TweenLocalRotation(engine::Component* to, engine::Vector3 end, const Params& args,
                                  Callback callback = {});
  static Token TweenLocalRotation(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration,
                                  Callback callback = {});
  static Token LoopLocalRotation(engine::Component* to, engine::Vector3 end, const Params& args);
  static Token LoopLocalRotation(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration);
  static Token TweenLocalRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                  const Params& args, Callback callback = {});
  static Token TweenLocalRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                  bool isYoyo, double secDuration, Callback callback = {});
  static Token LoopLocalRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                 const Params& args);
  static Token LoopLocalRotation(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                                 bool isYoyo, double secDuration);
  // Scale
  static Token TweenScale(engine::Component* to, engine::Vector3 end, const Params& args,
                          Callback callback = {});
  static Token TweenScale(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration,
                          Callback callback = {});
  // Scale has a single family, with no separate world and local versions.
  static Token LoopScale(engine::Component* to, engine::Vector3 end, const Params& args);
  static Token LoopScale(engine::Component* to, engine::Vector3 end, bool isYoyo, double secDuration);
  static Token TweenScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                          const Params& args, Callback callback = {});
  static Token TweenScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                          double secDuration, Callback callback = {});
  static Token LoopScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end,
                         const Params& args);
  static Token LoopScale(engine::Component* to, engine::Vector3 start, engine::Vector3 end, bool isYoyo,
                         double secDuration);
  // Color
  static Token TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color end, const Params& args,
                          Callback callback = {});
  // The material is passed as a shared_ptr, whereas sprite renderers and graphics come as raw
  // pointers. A bare nullptr for `to` doesn't compile, because it fits both raw pointer overloads
  // equally well.
  static Token TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color end, bool isYoyo,
                          double secDuration, Callback callback = {});
  static Token LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color end, const Params& args);
  static Token LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color end, bool isYoyo,
                         double secDuration);
  static Token TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                          engine::ui::Color end, const Params& args, Callback callback = {});
  static Token TweenColor(std::shared_ptr<engine::Material> to, engine::ui::Color start,
                          engine::ui::Color end, bool isYoyo, double secDuration, Callback callback = {});
  static Token LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color start, engine::ui::Color end,
                         const Params& args);
  static Token LoopColor(std::shared_ptr<engine::Material> to, engine::ui::Color start, engine::ui::Color end,
                         bool isYoyo, double secDuration);
  // The raw pointer gives the tween no ownership, so the renderer's lifetime stays with whoever
  // holds it.
  static Token TweenColor(engine::SpriteRenderer* to, engine::ui::Color end, const Params& args,
                          Callback callback = {});
  static Token TweenColor(engine::SpriteRenderer* to, engine::ui::Color end, bool isYoyo, double secDuration,
                          Callback callback = {});
  static Token LoopColor(engine::SpriteRenderer* to, engine::ui::Color end, const Params& args);
  static Token LoopColor(engine::SpriteRenderer* to, engine::ui::Color end, bool isYoyo, double secDuration);
  static Token TweenColor(engine::SpriteRenderer* to, engine::ui::Color start, engine::ui::Color end,
                          const Params& args, Callback callback = {});
  static Token TweenColor(engine::SpriteRenderer* to, engine::ui::Color start, engine::ui::Color end,
                          bool isYoyo, double secDuration, Callback callback = {});
  static Token LoopColor(engine::SpriteRenderer* to, engine::ui::Color start, engine::ui::Color end,
                         const Params& args);
  static Token LoopColor(engine::SpriteRenderer* to, engine::ui::Color start, engine::ui::Color end,
                         bool isYoyo, double secDuration);
  static Token TweenColor(engine::ui::Graphic* to, engine::ui::Color end, const Params& args,
                          Callback callback = {});
  static Token TweenColor(engine::ui::Graphic* to, engine::ui::Color end, bool isYoyo, double secDuration,
                          Callback callback = {});
  static Token LoopColor(engine::ui::Graphic* to, engine::ui::Color end, const Params& args);
  static Token LoopColor(engine::ui::Graphic* to, engine::ui::Color end, bool isYoyo, double secDuration);
  static Token TweenColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end,
                          const Params& args, Callback callback = {});
  static Token TweenColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end,
                          bool isYoyo, double secDuration, Callback callback = {});
  static Token LoopColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end,
                         const Params& args);
  static Token LoopColor(engine::ui::Graphic* to, engine::ui::Color start, engine::ui::Color end, bool isYoyo,
                         double secDuration);

 private:
  using Job = std::unique_ptr<ITweenJob>;
  // The common end of the public forms. The job is passed by value as a unique_ptr, so its
  // ownership moves in here and the caller can't touch it afterwards. args is only a reference, so
  // anything needed by later steps has to be copied from it before returning.
  static Token Run(bool isLoop, Job job, const Params& args, Callback callback);

  // Takes two components and no start pointer, since both positions can be read from the objects
  // themselves.
  static Job PositionFrom(engine::Component* to, engine::Component* from);
  // start is a pointer so that forms with and without a start can share one builder, null meaning
  // that none was given. The job outlives the call, so it must keep a copy of *start and never the
  // pointer, which may refer to a parameter of the calling overload.
  static Job WorldPosition(engine::Component* to, const engine::Vector3* start, engine::Vector3 end);
  static Job LocalPosition(engine::Component* to, const engine::Vector3* start, engine::Vector3 end);
  static Job LookAtFrom(engine::Component* to, engine::Component* from);
  // local picks between the LookAt and LocalLookAt families, so the point must be given in the
  // matching space.
  static Job LookAtPoint(engine::Component* to, engine::Vector3 point, bool local);
  // start may be null as in WorldPosition; when present, it must be in the same space as end, the
  // one selected by local.
  static Job Rotation(engine::Component* to, const engine::Vector3* start, engine::Vector3 end, bool local);
  static Job Scale(engine::Component* to, const engine::Vector3* start, engine::Vector3 end);
  // Receives the shared_ptr by reference, which adds no owner by itself; a job that is to keep the
  // material alive must store its own copy.
  static Job MaterialColor(const std::shared_ptr<engine::Material>& to, const engine::ui::Color* start,
                           engine::ui::Color end);
  // Separate from GraphicColor because the two targets are unrelated parameter types here, though
  // start and end follow the same convention.
  static Job SpriteColor(engine::SpriteRenderer* to, const engine::ui::Color* start, engine::ui::Color end);
  static Job GraphicColor(engine::ui::Graphic* to, const engine::ui::Color* start, engine::ui::Color end);
};

}  // namespace Velmorant::Util
