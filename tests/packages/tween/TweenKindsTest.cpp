#include <algorithm>
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "tests/packages/tween/TweenFixture.h"

namespace tween {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class TweenKindsTest : public TweenFixture {};

void ExpectExactly(Vector3 actual, Vector3 expected, const std::string& kind) {
  EXPECT_EQ(actual.x, expected.x) << kind;
  EXPECT_EQ(actual.y, expected.y) << kind;
  EXPECT_EQ(actual.z, expected.z) << kind;
}

// Every transform kind lands exactly on its end value on the frame its duration is reached, and
// not before. Start and end values are chosen so that a plain a + (b - a) * 1 would miss the end.
// Local kinds run under a moved parent; world kinds on a root, where the world value is the value
// set (under a parent it goes through the parent's transform and back, exact only to rounding).
TEST_F(TweenKindsTest, EveryTransformKindEndsExactlyAtItsDuration) {
  const Vector3 end{0.3f, -2.9f, 0.7f};
  auto position = [](Transform& t) { return t.Position(); };
  auto local = [](Transform& t) { return t.LocalPosition(); };
  struct Case {
    std::string kind;
    bool world;
    std::function<Tween(Transform&)> make;
    std::function<Vector3(Transform&)> read;
    Vector3 expected;
  };
  const Case cases[] = {
      {"move", true, [&](Transform& t) { return Move(t, end, 0.5f); }, position, end},
      {"local move", false, [&](Transform& t) { return LocalMove(t, end, 0.5f); }, local, end},
      {"move y", true, [](Transform& t) { return MoveY(t, 0.3f, 0.5f); }, position, {10.1f, 0.3f, -2.9f}},
      {"local move x",
       false,
       [](Transform& t) { return LocalMoveX(t, -1.3f, 0.5f); },
       local,
       {-1.3f, 3.3f, -2.9f}},
      {"local move z",
       false,
       [](Transform& t) { return LocalMoveZ(t, 0.7f, 0.5f); },
       local,
       {10.1f, 3.3f, 0.7f}},
      {"jump", true, [&](Transform& t) { return Jump(t, end, 3.0f, 1, 0.5f); }, position, end},
      {"local jump", false, [&](Transform& t) { return LocalJump(t, end, 4.0f, 2, 0.5f); }, local, end},
      {"scale", false, [&](Transform& t) { return Scale(t, end, 0.5f); },
       [](Transform& t) { return t.LocalScale(); }, end},
      {"uniform scale",
       false,
       [](Transform& t) { return Scale(t, 0.3f, 0.5f); },
       [](Transform& t) { return t.LocalScale(); },
       {0.3f, 0.3f, 0.3f}},
      {"local path", false,
       [&](Transform& t) {
         return LocalPath(t, {{1.0f, 3.0f, 0.0f}, end}, 0.5f);
       },
       local, end},
  };
  for (const Case& c : cases) {
    Transform& parent = NewTransform("Parent");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    Transform& transform = NewTransform();
    if (!c.world) transform.SetParent(&parent, false);
    transform.SetLocalPosition({10.1f, 3.3f, -2.9f});
    transform.SetLocalScale({10.1f, 3.3f, -2.9f});
    Tween tween = c.make(transform).SetEase(Ease::InOutSine);
    Step(3);
    EXPECT_TRUE(tween.IsActive()) << c.kind;
    EXPECT_NE(c.read(transform), c.expected) << c.kind;
    Step();
    EXPECT_FALSE(tween.IsActive()) << c.kind;
    ExpectExactly(c.read(transform), c.expected, c.kind);
  }
}

TEST_F(TweenKindsTest, RotationsSlerpTheShortWayAndEndOnTheExactRotation) {
  Transform& transform = NewTransform();
  transform.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
  LocalRotate(transform, {0.0f, 30.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
  Step(2);
  // Halfway along the short way round (40 degrees through 0), never the long way back.
  EXPECT_NEAR(transform.LocalEulerAngles().y, 10.0f, 1e-3f);
  Step(2);
  Quaternion expected = Quaternion::Euler(0.0f, 30.0f, 0.0f);
  Quaternion actual = transform.LocalRotation();
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
  EXPECT_EQ(actual.w, expected.w);

  Transform& parent = NewTransform("Parent");
  parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
  Transform& child = NewTransform();
  child.SetParent(&parent, false);
  Rotate(child, {0.0f, 180.0f, 0.0f}, 0.5f);
  Step(4);
  EXPECT_NEAR(Quaternion::Angle(child.Rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f, 1e-2f);
  EXPECT_NEAR(child.LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenKindsTest, JumpArcsOverTheEasedLine) {
  Transform& transform = NewTransform();
  Jump(transform, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Step(2);  // a quarter: the top of the first hop
  EXPECT_FLOAT_EQ(transform.Position().x, 1.0f);
  EXPECT_FLOAT_EQ(transform.Position().y, 2.0f);
  Step(2);  // halfway: landed between the hops
  EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);
  EXPECT_NEAR(transform.Position().y, 0.0f, 1e-6f);
  Step();  // 5/8: the second hop's parabola at u = 1/4 is 4 * 1/4 * 3/4 = 3/4 of its height
  EXPECT_FLOAT_EQ(transform.Position().y, 1.5f);
}

// The path runs through its points at an even pace: on this symmetric path, halfway in time is the
// middle point, and no frame's step is far from the average.
TEST_F(TweenKindsTest, ALocalPathPassesThroughItsPointsAtAnEvenPace) {
  Transform& item = NewTransform();
  const Vector3 middle{1.0f, 3.0f, 0.0f};
  LocalPath(item, {middle, {2.0f, 0.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
  Vector3 previous = item.LocalPosition();
  float travelled = 0.0f;
  float longestStep = 0.0f;
  for (int32_t i = 0; i < 64; ++i) {
    runtime.Step(1.0f / 128.0f);
    travelled += Vector3::Distance(item.LocalPosition(), previous);
    longestStep = std::max(longestStep, Vector3::Distance(item.LocalPosition(), previous));
    previous = item.LocalPosition();
  }
  EXPECT_LT(Vector3::Distance(item.LocalPosition(), middle), 0.02f);
  EXPECT_LT(longestStep, travelled / 64.0f * 1.25f);
}

TEST_F(TweenKindsTest, PlainValuesGoThroughTheirGetterAndSetter) {
  float fill = 3.3f;
  Vector3 size{10.1f, 1.0f, 1.0f};
  Tween floatTween = To([&] { return fill; }, [&](float v) { fill = v; }, 0.3f, 0.5f).SetEase(Ease::Linear);
  To([&] { return size; }, [&](Vector3 v) { size = v; }, Vector3{0.3f, 0.1f, -1.0f}, 0.5f)
      .SetEase(Ease::Linear);
  Step(2);
  EXPECT_FLOAT_EQ(fill, 1.8f);
  EXPECT_FLOAT_EQ(size.x, 5.2f);
  Step(2);
  EXPECT_EQ(fill, 0.3f);
  ExpectExactly(size, {0.3f, 0.1f, -1.0f}, "vector");
  EXPECT_FALSE(floatTween.IsActive());
}

// Each step rounds to the nearest integer with halves away from zero; the last step is the end.
TEST_F(TweenKindsTest, IntegerTweensRoundHalvesAwayFromZeroAndStepExactlyToTheEnd) {
  std::vector<int32_t> up;
  std::vector<int32_t> down;
  ToInt([] { return 0; }, [&](int32_t v) { up.push_back(v); }, 5, 1.0f).SetEase(Ease::Linear);
  ToInt([] { return 0; }, [&](int32_t v) { down.push_back(v); }, -5, 1.0f).SetEase(Ease::Linear);
  Step(8);
  // 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375, 5
  EXPECT_EQ(up, (std::vector<int32_t>{1, 1, 2, 3, 3, 4, 4, 5}));
  EXPECT_EQ(down, (std::vector<int32_t>{-1, -1, -2, -3, -3, -4, -4, -5}));

  // The count-up of a reward: 0 to 1,234 over 0.3 s after 1 s with the default ease. The last step
  // is exactly the amount even though 0.3 s is not a whole number of frames.
  std::vector<int32_t> counted;
  ToInt([] { return 0; }, [&](int32_t v) { counted.push_back(v); }, 1234, 0.3f).SetDelay(1.0f);
  Step(8);
  EXPECT_TRUE(counted.empty() || counted.back() == 0);
  Step(3);
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.back(), 1234);
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
}

TEST_F(TweenKindsTest, DelayedCallsRunOnScaledOrUnscaledTime) {
  int32_t scaled = 0;
  int32_t unscaled = 0;
  DelayedCall(0.5f, [&] { ++scaled; });
  DelayedCall(1.0f, [&] { ++unscaled; }).SetUnscaled().SetId(10);
  runtime.GetTime().SetTimeScale(0.0f);
  Step(7);
  EXPECT_EQ(unscaled, 0);
  Step();
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(scaled, 0);  // a time scale of 0 holds scaled time
  runtime.GetTime().SetTimeScale(1.0f);
  Step(3);
  EXPECT_EQ(scaled, 0);
  Step();
  EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace tween
