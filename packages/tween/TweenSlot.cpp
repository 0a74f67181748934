/*
 * Reads a tween's start values and writes its value for a given progress, with `kind` choosing
 * what is touched in both cases. ReadStart must run before the first Apply, since Apply blends
 * from the stored start; for a path it also builds the length table that PathPosition searches. No
 * clock is read here: looping, delay and order come from the caller. Reset ends a slot's life and
 * readies it for the next.
 */
#include "packages/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace tween::detail {

namespace {

using engine::Vector3;

// a to b at t, landing exactly on b at 1 (a + (b - a) * 1 can miss b by a rounding step).
float Lerp(float a, float b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}

// Nearest whole value with halves away from zero, saturated to the int32 range.
int32_t RoundAway(double value) {
  // Both int32 limits are exact as doubles, so a clamped value always fits the cast. 2.5 gives 3
  // and -2.5 gives -3.
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(std::round(value), kMin, kMax));
}

float Component(Vector3 v, int32_t axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
Vector3 WithComponent(Vector3 v, int32_t axis, float value) {
  (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
  return v;
}

// The uniform Catmull-Rom point at u in [0, 1] between p1 and p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
  // At u = 0 the sum reduces to p1 and at u = 1 to p2, so the curve passes through its points and
  // neighbouring segments meet.
  float u2 = u * u;
  float u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

// The point at parameter s in [0, segments] along the points, the end points doubling as controls.
Vector3 CurvePoint(const std::vector<Vector3>& points, float s) {
  // Needs at least two points, or the clamp range below would be reversed. With four points, s = 3
  // gives segment 2 and u = 1, the last point, rather than a segment past the end.
  int32_t last = static_cast<int32_t>(points.size()) - 1;
  int32_t segment = std::clamp(static_cast<int32_t>(s), 0, last - 1);
  float u = s - static_cast<float>(segment);
  auto at = [&](int32_t i) { return points[static_cast<size_t>(std::clamp(i, 0, last))]; };
  return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), u);
}

}  // namespace

void TweenSlot::ReadStart() {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
      from = transform->Position();
      break;
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
      from = transform->LocalPosition();
      break;
    case TweenKind::MoveAxis:
      // Axis tweens keep their single number in from.x whichever axis they move; `axis` matters
      // only when reading or writing the transform.
      from.x = Component(transform->Position(), axis);
      break;
    case TweenKind::LocalMoveAxis:
      from.x = Component(transform->LocalPosition(), axis);
      break;
    case TweenKind::Rotate:
      extras->rotationFrom = transform->Rotation();
      break;
    case TweenKind::LocalRotate:
      extras->rotationFrom = transform->LocalRotation();
      break;
    case TweenKind::Scale:
      from = transform->LocalScale();
      break;
    case TweenKind::Float:
      from.x = extras->getFloat();
      break;
    case TweenKind::Int:
      // Whole numbers have their own fields because a float cannot hold every int32 exactly.
      extras->intFrom = extras->getInt();
      break;
    case TweenKind::Vector:
      from = extras->getVector();
      break;
    case TweenKind::LocalPath:
      MeasurePath();
      break;
    case TweenKind::Call:
    case TweenKind::Sequence:
      break;
  }
}

void TweenSlot::Apply(float progress, float eased) {
  switch (kind) {
    case TweenKind::Move:
      transform->SetPosition(Lerp(from, to, eased));
      break;
    case TweenKind::LocalMove:
      transform->SetLocalPosition(Lerp(from, to, eased));
      break;
    case TweenKind::MoveAxis:
      // The other two components are read afresh on each write, so tweens on different axes of one
      // transform can run together.
      transform->SetPosition(WithComponent(transform->Position(), axis, Lerp(from.x, to.x, eased)));
      break;
    case TweenKind::LocalMoveAxis:
      transform->SetLocalPosition(WithComponent(transform->LocalPosition(), axis, Lerp(from.x, to.x, eased)));
      break;
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
      // Each jump is a parabola of height jumpPower over an equal share of the time, on top of the
      // eased straight line; every jump lands (the arc is 0 at each share's ends).
      float along = progress * static_cast<float>(jumps);
      float u = along - std::floor(along);
      Vector3 position = Lerp(from, to, eased);
      // With 2 jumps, progress 0.25 gives along 0.5 and u 0.5, where 4 * u * (1 - u) is 1: the top
      // of the first jump, at full jumpPower. At progress 1 no arc is added at all.
      if (progress < 1.0f) position.y += jumpPower * 4.0f * u * (1.0f - u);
      if (kind == TweenKind::Jump) {
        transform->SetPosition(position);
      } else {
        transform->SetLocalPosition(position);
      }
      break;
    }
    case TweenKind::Rotate:
      // At 1 the stored end rotation is written as it is, without the rounding of a Slerp.
      transform->SetRotation(
          eased == 1.0f ? extras->rotationTo
                        : engine::Quaternion::Slerp(extras->rotationFrom, extras->rotationTo, eased));
      break;
    case TweenKind::LocalRotate:
      transform->SetLocalRotation(
          eased == 1.0f ? extras->rotationTo
                        : engine::Quaternion::Slerp(extras->rotationFrom, extras->rotationTo, eased));
      break;
    case TweenKind::Scale:
      transform->SetLocalScale(Lerp(from, to, eased));
      break;
    case TweenKind::Float:
      extras->setFloat(Lerp(from.x, to.x, eased));
      break;
    case TweenKind::Int: {
      // The difference is taken in double because it can exceed int32: from -2000000000 to
      // 2000000000 it is 4000000000.
      double span = static_cast<double>(extras->intTo) - static_cast<double>(extras->intFrom);
      // From 0 to 5 at 0.5 the value is 2.5, written as 3. An ease that goes past the end is held
      // within the int32 range by RoundAway.
      extras->setInt(eased == 1.0f ? extras->intTo
                                   : RoundAway(static_cast<double>(extras->intFrom) + span * eased));
      break;
    }
    case TweenKind::Vector:
      extras->setVector(Lerp(from, to, eased));
      break;
    case TweenKind::LocalPath:
      transform->SetLocalPosition(PathPosition(eased));
      break;
    case TweenKind::Call:
    case TweenKind::Sequence:
      break;
  }
}

void TweenSlot::MeasurePath() {
  std::vector<Vector3>& path = extras->path;
  std::vector<float>& lengths = extras->pathLengths;
  int32_t resolution = extras->pathResolution;
  // Each call adds another point in front, so this may run only once per life of the slot; the
  // manager's `started` flag sees to that.
  path.insert(path.begin(), transform->LocalPosition());
  lengths.assign(1, 0.0f);
  // Three given points and the start make 3 segments, so a resolution of 10 takes 30 samples and
  // stores 31 lengths. Entry i belongs to curve parameter i / resolution, which PathPosition
  // relies on to turn a length back into a parameter.
  int32_t samples = static_cast<int32_t>(path.size() - 1) * resolution;
  Vector3 previous = path.front();
  for (int32_t i = 1; i <= samples; ++i) {
    Vector3 point = CurvePoint(path, static_cast<float>(i) / static_cast<float>(resolution));
    lengths.push_back(lengths.back() + Vector3::Distance(previous, point));
    previous = point;
  }
}

Vector3 TweenSlot::PathPosition(float eased) const {
  const std::vector<Vector3>& path = extras->path;
  const std::vector<float>& lengths = extras->pathLengths;
  if (eased == 1.0f) return path.back();
  // A path of one point has no segment to evaluate, and one without length has no share to search
  // for; both stay at the start.
  if (path.size() < 2 || lengths.back() <= 0.0f) return path.front();
  // Find the sample span that holds the eased share of the length, then the curve parameter in it.
  float wanted = std::clamp(eased, 0.0f, 1.0f) * lengths.back();
  auto above = std::upper_bound(lengths.begin(), lengths.end(), wanted);
  // `wanted` is at least 0 and the first length is 0, so upper_bound moves past that entry and
  // `sample - 1` is valid. When `wanted` equals the whole length the search returns the end, and
  // the min brings it back to the last sample.
  size_t sample = std::min(static_cast<size_t>(above - lengths.begin()), lengths.size() - 1);
  float low = lengths[sample - 1];
  float high = lengths[sample];
  float within = high > low ? (wanted - low) / (high - low) : 0.0f;
  // For lengths 0, 1, 3 and a resolution of 10, eased 0.5 wants 1.5. That lies 0.25 of the way
  // from sample 1 to sample 2, so the parameter is 1.25 / 10 = 0.125.
  float parameter = (static_cast<float>(sample - 1) + within) / static_cast<float>(extras->pathResolution);
  return CurvePoint(path, parameter);
}

void TweenSlot::Reset() {
  TweenSlotExtras& more = *extras;
  // The generation must outlive the reset. Back at its default of 1, the slot would match handles
  // from its first life again.
  uint32_t kept = generation;
  *this = TweenSlot{};
  generation = kept;
  // The assignment above nulled the pointer, so the slot gets its own extras back from the
  // reference taken beforehand.
  extras = &more;
  // The vectors keep their memory for the slot's next life.
  std::vector<Vector3> path = std::move(more.path);
  std::vector<float> lengths = std::move(more.pathLengths);
  std::vector<SequenceChild> children = std::move(more.children);
  // Also drops the callbacks, and with them whatever they captured. The vectors were moved out
  // first, since this assignment would replace them and lose their capacity.
  more = TweenSlotExtras{};
  path.clear();
  lengths.clear();
  children.clear();
  more.path = std::move(path);
  more.pathLengths = std::move(lengths);
  more.children = std::move(children);
}

}  // namespace tween::detail
