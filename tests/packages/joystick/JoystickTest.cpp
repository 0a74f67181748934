/*
 * Drives a stick through pointer calls and through SetDirection, then reads back its direction and
 * whether it is held. The fixture sets a radius of 100, so a drag's offset over 100 is the
 * expected tilt until its length would pass one. The other tests cover letting go, hiding the
 * object and refusing a radius.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "packages/joystick/Joystick.h"
#include "tests/support/RuntimeTest.h"

namespace joystick {
namespace {

using engine::Vector2;

class JoystickTest : public engine::testing::RuntimeTest {
 protected:
  JoystickTest() { stick.SetRadius(100.0f); }

  engine::GameObject& object = engine::GameObject::Create("Joystick");
  Joystick& stick = object.AddComponent<Joystick>();
};

TEST_F(JoystickTest, TheDirectionIsTheDragFromTheCentreOverTheRadiusAtMostOne) {
  struct Case {
    Vector2 drag;
    Vector2 direction;
  };
  // The press is at (200, 300), so (200, 240) is 60 down and gives -0.6. The drag to (500, 700) is
  // (300, 400), of length 500, and is cut to length one.
  const Case cases[] = {
      {{200, 300}, {0, 0}},        // down only
      {{250, 300}, {0.5f, 0}},     // half way right
      {{200, 240}, {0, -0.6f}},    // down the screen
      {{500, 700}, {0.6f, 0.8f}},  // far beyond the rim: full tilt in the drag's direction
  };
  for (const Case& c : cases) {
    stick.OnPointerDown({200, 300});
    stick.OnDrag(c.drag);
    EXPECT_FLOAT_EQ(stick.Direction().x, c.direction.x);
    EXPECT_FLOAT_EQ(stick.Direction().y, c.direction.y);
    EXPECT_LE(stick.Direction().Magnitude(), 1.0f + 1e-6f);
  }
}

TEST_F(JoystickTest, ReleaseLiftsTheFingerAndLaterDragsDoNothing) {
  stick.OnPointerDown({0, 0});
  // Tilts the stick first, so that the zeros below can come only from the release.
  stick.OnDrag({30, 40});

  stick.Release();
  stick.OnDrag({80, 0});

  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Direction().x, 0.0f);
  EXPECT_EQ(stick.Direction().y, 0.0f);
}

TEST_F(JoystickTest, SetDirectionTiltsLikeAFingerClampedToFullTilt) {
  stick.SetDirection({3, 4});

  EXPECT_TRUE(stick.IsHeld());
  EXPECT_FLOAT_EQ(stick.Direction().x, 0.6f);
  EXPECT_FLOAT_EQ(stick.Direction().y, 0.8f);
}

TEST_F(JoystickTest, HidingReleasesAndAHiddenStickTakesNoInput) {
  stick.SetDirection({1, 0});

  object.SetActive(false);
  // Both calls reach the stick while its object is inactive; had either taken effect, it would
  // still be held below.
  stick.OnPointerDown({0, 0});
  stick.SetDirection({0, 1});
  object.SetActive(true);

  EXPECT_FALSE(stick.IsHeld()) << "a stick shown again must not walk on with a finger lifted while hidden";
  EXPECT_EQ(stick.Direction().SqrMagnitude(), 0.0f);
}

TEST_F(JoystickTest, RefusesARadiusThatIsNotPositive) {
  stick.SetRadius(0.0f);

  EXPECT_EQ(stick.Radius(), 100.0f);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace joystick
