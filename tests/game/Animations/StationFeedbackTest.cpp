#include <gtest/gtest.h>

#include "engine/content/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/render/SpriteRenderer.h"
#include "game/Animations/ChangeColorInteractionArea.h"
#include "game/Animations/ItemSpawnerScalingAnimation.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Systems/GameComponents.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

class StationFeedbackTest : public testing::FrameTest {
 protected:
  StationFeedbackTest() { RegisterGameComponents(); }
};

TEST_F(StationFeedbackTest, TheGeneratorPulseAndTheDeskColourAreNameable) {
  for (const char* name : {"ItemSpawnerScalingAnimation", "ChangeColorInteractionArea"}) {
    const engine::ComponentType* type = engine::ComponentTypes::Current().Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(engine::ComponentTypes::Current().TypeOf(*type->makeInert()), type) << name;
  }
}

// ---- Generator pulse ---------------------------------------------------------------------------

// A generator of no points with a pulse to 2 of a quarter second per half.
class SpawnerPulseTest : public StationFeedbackTest {
 protected:
  SpawnerPulseTest() {
    object = &engine::GameObject::Create("Generator");
    object->SetActive(false);
    generator = &object->AddComponent<GoodsGenerator>();
    pulse = &object->AddComponent<ItemSpawnerScalingAnimation>();
    pulse->_targetScale = {2, 2, 2};
    pulse->_scalingSpeed = 0.25f;
    object->SetActive(true);
  }
  float Size() const { return object->GetTransform().LocalScale().x; }

  engine::GameObject* object = nullptr;
  GoodsGenerator* generator = nullptr;
  ItemSpawnerScalingAnimation* pulse = nullptr;
};

// Each half keeps the scale tween's own default (out-quad) ease: halfway through the swell the
// object is at 1.75, halfway through the shrink at 1.25.
TEST_F(SpawnerPulseTest, ItPulsesFromTheStartWithoutEndAndTakenDoesNotRestartIt) {
  EXPECT_FALSE(pulse->IsStoped());
  Step(8);
  EXPECT_NEAR(Size(), 1.75f, 1e-3f);
  generator->Taken.Raise();  // already pulsing: the pulse goes on where it is
  Step(8);
  EXPECT_NEAR(Size(), 2.0f, 1e-3f);
  Step(16);
  EXPECT_NEAR(Size(), 1.0f, 1e-3f);
  Step(24);  // the next cycle, halfway through its shrink
  EXPECT_NEAR(Size(), 1.25f, 1e-3f);
}

TEST_F(SpawnerPulseTest, FilledWhilePulsingPulsesOnceMoreAndStaysStillUntilGoodsAreTaken) {
  Step(40);  // a quarter into the second cycle
  generator->Filled.Raise();
  EXPECT_TRUE(pulse->IsStoped());
  EXPECT_NEAR(Size(), 1.0f, 1e-3f);  // the endless pulse was completed, then one more starts
  Step(16);
  EXPECT_NEAR(Size(), 2.0f, 1e-3f);
  Step(16);
  EXPECT_NEAR(Size(), 1.0f, 1e-3f);
  Step(64);
  EXPECT_NEAR(Size(), 1.0f, 1e-3f);

  generator->Taken.Raise();
  EXPECT_FALSE(pulse->IsStoped());
  Step(8);
  EXPECT_NEAR(Size(), 1.75f, 1e-3f);
}

TEST_F(SpawnerPulseTest, AGeneratorDestroyedMidPulseEndsThePulseAndANegativeSpeedReadsAsZero) {
  Step(5);
  engine::GameObject::Destroy(*object);
  Step(40);  // the looping sequence must not touch the dead object

  engine::GameObject& other = engine::GameObject::Create("Other");
  other.SetActive(false);
  other.AddComponent<GoodsGenerator>();
  auto& still = other.AddComponent<ItemSpawnerScalingAnimation>();
  still._targetScale = {3, 3, 3};
  still._scalingSpeed = -1.0f;
  other.SetActive(true);
  EXPECT_EQ(still._scalingSpeed, 0.0f);
  Step(3);
}

// ---- Desk colour -------------------------------------------------------------------------------

constexpr engine::ui::Color kStart{0.2f, 0.2f, 0.2f, 1.0f};
constexpr engine::ui::Color kTarget{0.0f, 1.0f, 0.0f, 1.0f};

// A desk whose floor marker is tinted by the working spot's contacts.
class DeskColourTest : public StationFeedbackTest {
 protected:
  DeskColourTest() {
    marker = &engine::GameObject::Create("Marker").AddComponent<engine::SpriteRenderer>();
    engine::GameObject& object = engine::GameObject::Create("Desk");
    object.SetActive(false);
    desk = &object.AddComponent<Cashier>();
    auto& colour = object.AddComponent<ChangeColorInteractionArea>();
    colour._objectChangeColor = engine::Ref<engine::SpriteRenderer>(marker);
    colour._starttedColor = kStart;
    colour._targetColor = kTarget;
    object.SetActive(true);
  }

  engine::SpriteRenderer* marker = nullptr;
  Cashier* desk = nullptr;
};

TEST_F(DeskColourTest, TheMarkerTakesTheTargetColourWhileTheSpotIsWorkedAndForGoodWithAReceptionist) {
  EXPECT_EQ(marker->GetColor(), kStart);
  desk->EnterAreaPosition();
  EXPECT_EQ(marker->GetColor(), kTarget);
  desk->ExitAreaPosition();
  EXPECT_EQ(marker->GetColor(), kStart);

  desk->OnSetHaveReception();
  EXPECT_EQ(marker->GetColor(), kTarget);
  desk->EnterAreaPosition();
  desk->ExitAreaPosition();  // a desk with a receptionist raises no Exited
  EXPECT_EQ(marker->GetColor(), kTarget);
}

}  // namespace
}  // namespace Kestrolane
