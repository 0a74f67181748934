/*
 * Checks that registering the package components makes them usable by name, for the joystick
 * through its type entry and for the spline animator through a scene file. The joystick test needs
 * just a runtime, while the spline test writes a scene, loads it and follows one object from
 * inactive to the end of its path.
 */
#include <gtest/gtest.h>

#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/ObjectDump.h"
#include "engine/core/GameObject.h"
#include "packages/PackageComponents.h"
#include "packages/joystick/Joystick.h"
#include "packages/spline/SplineAnimator.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/support/RuntimeTest.h"

namespace packages {
namespace {

class PackageComponentsTest : public engine::testing::RuntimeTest {};

TEST_F(PackageComponentsTest, TheJoystickIsNameableWithItsRadius) {
  RegisterPackageComponents();
  RegisterPackageComponents();  // a second call changes nothing
  EXPECT_TRUE(log.Messages().empty());

  const engine::ComponentType* type = engine::ComponentTypes::Current().Find("Joystick");
  ASSERT_NE(type, nullptr);
  auto& stick = engine::GameObject::Create("Stick").AddComponent<joystick::Joystick>();
  stick.SetRadius(64.0f);
  // The entry found by name and the one found from the instance must be the same object, not
  // merely equal ones.
  EXPECT_EQ(type, engine::ComponentTypes::Current().TypeOf(stick));
  EXPECT_EQ(type->dump(stick)["Radius"], 64);
}

class SplineContentTest : public engine::testing::ContentTest {};

TEST_F(SplineContentTest, APathReadFromASceneWaitsHiddenAndPlaysOnceShown) {
  RegisterPackageComponents();
  Write("build.json", R"({"scenes": [{"name": "Map", "path": "scenes/Map"}]})");
  Write("scenes/Map.scene.json", R"({"objects": [{"name": "Car", "active": false, "components": [
    {"type": "SplineAnimator", "fields": {"knots": [[0, 0, 0], [10, 0, 0]], "duration": 2, "loop": false,
     "playOnAwake": true}}]}]})");
  ASSERT_TRUE(engine::ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("scenes/Map"));
  // A quarter of the two-second path, so an animator that ran while hidden would be caught playing
  // below.
  runtime.Step(0.5f);
  engine::GameObject* car = nullptr;
  // The car is inactive at this point, so it is looked for among all of the runtime's objects.
  for (engine::GameObject* object : runtime.AllObjects())
    if (object->Name() == "Car") car = object;
  ASSERT_NE(car, nullptr);
  auto* path = car->GetComponent<spline::SplineAnimator>();
  ASSERT_NE(path, nullptr);
  EXPECT_FALSE(path->IsPlaying()) << "hidden: not awake yet";
  EXPECT_FLOAT_EQ(path->Duration(), 2.0f);
  EXPECT_FALSE(path->Loop());
  ASSERT_EQ(path->Path().Knots().size(), 0u) << "made on awakening";

  car->SetActive(true);
  // No frame is stepped in between: activating the object wakes the animator at once, which builds
  // the path and starts it.
  EXPECT_TRUE(path->IsPlaying());
  EXPECT_EQ(path->Path().Knots().size(), 2u);
  // Ten steps of 0.25 s make 2.5 s, past the duration of 2 s, so the car must have stopped at the
  // last knot, x = 10.
  for (int i = 0; i < 10; ++i) runtime.Step(0.25f);
  EXPECT_FALSE(path->IsPlaying()) << "a single run ends";
  EXPECT_NEAR(car->GetTransform().Position().x, 10.0f, 1e-3f);
  EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace packages
