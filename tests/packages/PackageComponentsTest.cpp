#include <gtest/gtest.h>

#include "engine/content/ComponentTypes.h"
#include "engine/content/ObjectDump.h"
#include "engine/core/GameObject.h"
#include "packages/PackageComponents.h"
#include "packages/joystick/Joystick.h"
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
  EXPECT_EQ(type, engine::ComponentTypes::Current().TypeOf(stick));
  EXPECT_EQ(type->dump(stick)["Radius"], 64);
}

}  // namespace
}  // namespace packages
