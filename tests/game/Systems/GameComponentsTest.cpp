/*
 * Checks that registering the game's components makes each listed item and point type findable by
 * name, that a second registration is harmless, and that nothing is logged.
 */
#include "game/Systems/GameComponents.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ComponentTypes.h"
#include "tests/support/RuntimeTest.h"

namespace Kestrolane {
namespace {

class GameComponentsTest : public engine::testing::RuntimeTest {};

// Content files name the game's components by these names; registering twice changes nothing.
TEST_F(GameComponentsTest, EveryItemAndPointTypeIsNameableOnce) {
  RegisterGameComponents();
  RegisterGameComponents();
  for (const char* name : {"Goods", "Cart", "Can", "Garbage", "Tomato", "FrosterCup", "Money",
                           "ClientTargetPoint", "GoodsTargetPoint", "StaffTargetPoint"}) {
    const engine::ComponentType* type = engine::ComponentTypes::Current().Find(name);
    ASSERT_NE(type, nullptr) << name;
    // Going from name to type to instance and back must end at the same type pointer, so a name
    // bound to another type's factory fails here.
    const std::unique_ptr<engine::Component> inert = type->makeInert();
    EXPECT_EQ(engine::ComponentTypes::Current().TypeOf(*inert), type) << name;
  }
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Kestrolane
