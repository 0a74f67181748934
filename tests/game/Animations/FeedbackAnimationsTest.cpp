/*
 * Checks the visual feedback on floor zones, a freezer lid, goods and idle characters by raising
 * their events, stepping frames and reading back scales, rotations, active flags and animator
 * states. Most tests build their objects in code: inactive first, then wired, then activated, so
 * the components start with their fields set. The two content fixtures instead write a template or
 * controller file and load it, to show that the same behaviour survives the trip through data.
 * Timing checks count frames of about 0.0156 s, and idle poses are checked against a second random
 * stream with the same seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/random/RandomStream.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/animation/StateMachineBehaviours.h"
#include "game/Animations/BoredBehaviour.h"
#include "game/Animations/InteractionAreaAnimation.h"
#include "game/Animations/InteractionIceScreamAnim.h"
#include "game/Animations/ItemAnimations.h"
#include "game/Animations/TunrOnLightOnshelf.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/Goods.h"
#include "game/Systems/GameComponents.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using testing::ExpectNear;
using testing::kFrame;

// A trigger zone whose events the test raises.
class FeedbackTestArea : public engine::Behaviour, public IInteractionArea {
 public:
  // Returned by reference, so what a component subscribes to is the very event that Enter()
  // raises.
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }
  void Enter() { _entered.Raise(); }
  void Exit() { _exited.Raise(); }

 private:
  engine::Event<> _entered;
  engine::Event<> _exited;
};

class FeedbackAnimationsTest : public testing::FrameTest {
 protected:
  // Registration has to come before any lookup by type name, which the nameability test depends
  // on.
  FeedbackAnimationsTest() { RegisterGameComponents(); }

  // An inactive object with the components added in order; the caller sets fields and activates it.
  engine::GameObject& Inactive(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object;
  }
};

// Content names these components and the idle state behaviour by their type names.
TEST_F(FeedbackAnimationsTest, EveryFeedbackDoorAndPoolTypeIsNameable) {
  for (const char* name : {"InteractionAreaAnimation", "InteractionIceScreamAnim", "ItemAnimations",
                           "TunrOnLightOnshelf", "GateController", "StoreGate", "PoolConfetti"}) {
    const engine::ComponentType* type = engine::ComponentTypes::Current().Find(name);
    ASSERT_NE(type, nullptr) << name;
    // Goes from name to type, to a new instance, and back to the type. A name registered with
    // another class's factory would be found but fail this round trip.
    EXPECT_EQ(engine::ComponentTypes::Current().TypeOf(*type->makeInert()), type) << name;
  }
  EXPECT_TRUE(engine::StateMachineBehaviours::Has("BoredBehaviour"));
  EXPECT_NE(engine::StateMachineBehaviours::Make("BoredBehaviour"), nullptr);
}

// ---- Floor zones -------------------------------------------------------------------------------

class ZoneScaling : public FeedbackAnimationsTest {
 protected:
  // The marker is a separate object at scale 1 that grows to 2 in 0.5 s, which is about 32 frames.
  // It starts active and is moved by the animation alone.
  ZoneScaling() {
    engine::GameObject& zone = Inactive("Zone");
    area = &zone.AddComponent<FeedbackTestArea>();
    marker = &engine::GameObject::Create("Marker");
    animation = &zone.AddComponent<InteractionAreaAnimation>();
    animation->_scaliningObject = engine::Ref<engine::GameObject>(marker);
    animation->_targetScale = {2, 2, 2};
    animation->_duration = 0.5f;
    zone.SetActive(true);
  }
  // One axis is enough because the start and target scales are uniform.
  float Size() const { return marker->GetTransform().LocalScale().x; }

  FeedbackTestArea* area = nullptr;
  engine::GameObject* marker = nullptr;
  InteractionAreaAnimation* animation = nullptr;
};

TEST_F(ZoneScaling, LeavingHalfwayShrinksFromTheCurrentSizeAndEnteringStopsTheShrink) {
  area->Enter();
  Step(16);  // halfway through the grow
  // After 16 frames, 0.25 s of 0.5 s, the size must be clearly between 1 and 2. The wide bounds
  // leave the shape of the easing curve free.
  const float grown = Size();
  ASSERT_GT(grown, 1.2f);
  ASSERT_LT(grown, 1.95f);
  area->Exit();
  Step(2);
  // The grow must be stopped when the shrink starts, or two tweens would write the same scale in
  // each frame.
  EXPECT_FALSE(animation->tweentargetScale.IsActive());
  EXPECT_LT(Size(), grown);  // down from where it stood, not from the target
  // Two frames may move the size by less than 0.2, so a jump to either end of the range would be
  // caught.
  EXPECT_GT(Size(), grown - 0.2f);
  Step(8);
  const float shrinking = Size();
  area->Enter();
  EXPECT_FALSE(animation->tweentstarttedScale.IsActive());
  Step(2);
  EXPECT_GT(Size(), shrinking);
  EXPECT_LT(Size(), shrinking + 0.2f);
  // 40 frames are 0.625 s, longer than the 0.5 s tween, so the size has to be at rest on the
  // target.
  Step(40);
  EXPECT_FLOAT_EQ(Size(), 2.0f);
  area->Exit();
  Step(40);
  EXPECT_FLOAT_EQ(Size(), 1.0f);  // back to the scale read at creation
}

TEST_F(ZoneScaling, ANegativeDurationReadsAsZeroAndADisabledZoneIgnoresItsArea) {
  engine::GameObject& zone = Inactive("Instant");
  auto& instantArea = zone.AddComponent<FeedbackTestArea>();
  auto& instant = zone.AddComponent<InteractionAreaAnimation>();
  // This zone scales the fixture's marker too. The fixture's own area is never raised in this
  // test, so the two animations do not compete.
  instant._scaliningObject = engine::Ref<engine::GameObject>(marker);
  instant._targetScale = {3, 3, 3};
  instant._duration = -2.0f;
  zone.SetActive(true);
  EXPECT_FLOAT_EQ(instant._duration, 0.0f);
  instantArea.Enter();
  EXPECT_FLOAT_EQ(Size(), 3.0f);  // a zero-length tween lands inside the call

  instant.SetEnabled(false);
  // With a zero duration, a zone that still listened would put the marker back within this call,
  // so the unchanged size shows that the disabled one did not react.
  instantArea.Exit();
  Step(4);
  EXPECT_FLOAT_EQ(Size(), 3.0f);
}

// ---- Freezer lid -------------------------------------------------------------------------------

TEST_F(FeedbackAnimationsTest, TheFreezerPlaysItsOpenAndCloseStatesOnEnterAndExit) {
  engine::GameObject& freezer = Inactive("Freezer");
  auto& area = freezer.AddComponent<FeedbackTestArea>();
  auto& animator = freezer.AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The lid's two clips are found by state name, so the names here must match _animOpen and
  // _animClose below. Idle gives the animator a state to start in that is neither of them.
  for (const char* name : {"Idle", "Lid_Open", "Lid_Close"}) {
    engine::AnimatorState state;
    state.name = name;
    controller->states.push_back(state);
  }
  animator.SetRuntimeAnimatorController(controller);
  auto& lid = freezer.AddComponent<InteractionIceScreamAnim>();
  lid._animator = engine::Ref<engine::Animator>(animator);
  lid._animOpen = "Lid_Open";
  lid._animClose = "Lid_Close";
  freezer.SetActive(true);

  area.Enter();
  // No frame is stepped between the event and the check: the state has to change inside the event
  // call.
  EXPECT_EQ(animator.CurrentStateName(), "Lid_Open");
  area.Exit();
  EXPECT_EQ(animator.CurrentStateName(), "Lid_Close");
  EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

// ---- Goods poses, models and light -------------------------------------------------------------

class GoodsPoses : public FeedbackAnimationsTest {
 protected:
  // Both models start active and are free-standing objects, so a test can tell "not switched yet"
  // (both active) from "switched" (one active).
  GoodsPoses() {
    engine::GameObject& object = Inactive("Coke");
    goods = &object.AddComponent<Goods>();
    animations = &object.AddComponent<ItemAnimations>();
    light = &object.AddComponent<TunrOnLightOnshelf>();
    shelfModel = &engine::GameObject::Create("InShelf");
    defaultModel = &engine::GameObject::Create("Default");
    lamp = &engine::GameObject::Create("Light");
    animations->objInShelf = engine::Ref<engine::GameObject>(shelfModel);
    animations->objDefault = engine::Ref<engine::GameObject>(defaultModel);
    animations->_targetShelfRotation = {0, 90, 0};
    animations->_targetShelfScale = {1.5f, 1.5f, 1.5f};
    animations->_targetInventoryRotation = {10, 200, 30};
    animations->_targetInventoryScale = {0.5f, 0.6f, 0.7f};
    light->_light = engine::Ref<engine::GameObject>(lamp);
    object.SetActive(true);
  }

  engine::Transform& Item() const { return goods->GetTransform(); }

  Goods* goods = nullptr;
  ItemAnimations* animations = nullptr;
  TunrOnLightOnshelf* light = nullptr;
  engine::GameObject* shelfModel = nullptr;
  engine::GameObject* defaultModel = nullptr;
  engine::GameObject* lamp = nullptr;
};

TEST_F(GoodsPoses, AShelvedItemShowsItsShelfModelTenthOfASecondAfterItsFlight) {
  // The switch is due at 0.15 s of flight plus 0.1 s, so at 0.25 s. Fifteen frames end just before
  // it, at 0.234 s, with the pose already complete; two more pass it, at 0.266 s.
  goods->AddToShelf(0.15f);
  Step(15);  // 0.234 s
  EXPECT_TRUE(defaultModel->ActiveSelf());
  EXPECT_TRUE(shelfModel->ActiveSelf());  // untouched until the switch
  ExpectNear(Item().LocalScale(), {1.5f, 1.5f, 1.5f}, 1e-5f, "shelf scale");
  EXPECT_NEAR(engine::Quaternion::Angle(Item().LocalRotation(), engine::Quaternion::Euler(0, 90, 0)), 0.0f,
              0.05f);
  Step(2);  // 0.266 s
  EXPECT_TRUE(shelfModel->ActiveSelf());
  EXPECT_FALSE(defaultModel->ActiveSelf());
  EXPECT_TRUE(lamp->ActiveSelf());
}

TEST_F(GoodsPoses, GoodsTakenBeforeTheSwitchNeverShowTheirShelfModelInHand) {
  goods->AddToShelf(0.15f);
  // Eight frames are 0.125 s, so the goods are taken while still in flight and with the model
  // switch pending.
  Step(8);
  goods->AddToInventory(0.2f);
  // Picking up sets the models within the call, without waiting for a frame.
  EXPECT_FALSE(shelfModel->ActiveSelf());
  EXPECT_TRUE(defaultModel->ActiveSelf());
  // 40 frames run well past the 0.25 s at which the dropped switch would have fired. Checking each
  // frame also catches a shelf model that shows for one frame and is hidden again.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    ASSERT_FALSE(shelfModel->ActiveSelf()) << "frame " << frame;
  }
  EXPECT_FALSE(lamp->ActiveSelf());

  // Shelved again and then disabled before the switch: the switch is dropped with it.
  goods->AddToShelf(0.15f);
  goods->GetGameObject().SetActive(false);
  // The shelf model was already hidden by the pickup, so a switch that outlived the disabled
  // object would show up as an active model.
  Step(40);
  EXPECT_FALSE(shelfModel->ActiveSelf());
}

TEST_F(GoodsPoses, TheInventoryPoseEndsExactlyOnItsRotationAndScale) {
  goods->AddToInventory(0.5f);
  // 18 frames are 0.281 s of the 0.5 s pose: past the 0.25 s at which the scale is done, and short
  // of the end of the rotation.
  Step(18);  // the scale takes half the time, the rotation all of it
  ExpectNear(Item().LocalScale(), {0.5f, 0.6f, 0.7f}, 1e-6f, "scale after half");
  EXPECT_GT(engine::Quaternion::Angle(Item().LocalRotation(), engine::Quaternion::Euler(10, 200, 30)), 1.0f);
  Step(20);
  const engine::Quaternion rotation = Item().LocalRotation();
  const engine::Quaternion target = engine::Quaternion::Euler(10, 200, 30);
  // Compared without tolerance: the tween has to finish by landing on the target itself, not on a
  // last interpolated value close to it.
  EXPECT_EQ(rotation.x, target.x);
  EXPECT_EQ(rotation.y, target.y);
  EXPECT_EQ(rotation.z, target.z);
  EXPECT_EQ(rotation.w, target.w);
  const engine::Vector3 scale = Item().LocalScale();
  EXPECT_EQ(scale.x, 0.5f);
  EXPECT_EQ(scale.y, 0.6f);
  EXPECT_EQ(scale.z, 0.7f);
}

TEST_F(GoodsPoses, AZeroShelfScaleReadsAsOneAndOptionalPartsMayBeMissing) {
  engine::GameObject& object = Inactive("Plain");
  // The scale has to be set before activation, because _startScale is read from the transform and
  // is expected to be 2 on each axis.
  object.GetTransform().SetLocalScale({2, 2, 2});
  auto& plain = object.AddComponent<Goods>();
  auto& poses = object.AddComponent<ItemAnimations>();
  auto& unlit = object.AddComponent<TunrOnLightOnshelf>();
  object.SetActive(true);
  // The shelf scale was never assigned. Taken literally, a zero scale would shrink the shelved
  // item to nothing, so it is replaced by one.
  EXPECT_EQ(poses._targetShelfScale, engine::Vector3::One());
  EXPECT_EQ(poses._startScale, (engine::Vector3{2, 2, 2}));
  // _item was not wired by the test; the component found the Goods on its own object.
  EXPECT_EQ(unlit._item.Get(), &plain);

  plain.AddToShelf(0.1f);  // no models, no light: only the pose
  Step(20);
  EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vector3::One());
  plain.AddToInventory(0.1f);
  Step(20);
  // Entries of every level count here, so missing models and a missing light must be passed over
  // without a message.
  EXPECT_TRUE(log.Entries().empty());

  // One model alone does not switch.
  engine::GameObject& model = engine::GameObject::Create("OnlyShelf");
  poses.objInShelf = engine::Ref<engine::GameObject>(model);
  plain.AddToShelf(0.1f);
  Step(30);
  // Both models are needed for a switch. With one alone, hiding it on pickup would leave the item
  // with no model to show, so it stays active throughout.
  EXPECT_TRUE(model.ActiveSelf());
  plain.AddToInventory(0.1f);
  EXPECT_TRUE(model.ActiveSelf());
}

// The repeated rows tell setting from toggling: a light that flipped on each event would come on
// at the second "inventory". No frame is stepped, so the light has to follow within the call.
TEST_F(GoodsPoses, TheLightIsOnWhileShelvedAndOffWhileCarried) {
  const struct {
    const char* event;
    bool lit;
  } rows[] = {{"shelf", true}, {"inventory", false}, {"inventory", false}, {"shelf", true}, {"shelf", true}};
  for (const auto& row : rows) {
    if (std::string(row.event) == "shelf") {
      goods->AddToShelf(0.15f);
    } else {
      goods->AddToInventory(0.15f);
    }
    EXPECT_EQ(lamp->ActiveSelf(), row.lit) << row.event;
  }
}

// A goods template carries its pose, its models and its light; copies bind them to their own parts.
class GoodsPoseContent : public testing::GameTest {};

// The template starts with the shelf model and the light inactive and the default model active, so
// each of the three flags must flip for the final checks to pass. Its zero shelf scale must be
// read as one after loading, just as for objects built in code.
TEST_F(GoodsPoseContent, AGoodsTemplateBindsItsModelsAndLightToTheCopy) {
  Write("templates/Lit.template.json", R"({"objects": [{"name": "Lit", "components": [
      {"type": "Goods", "fields": {"_itemType": 9, "_shelfType": 5}},
      {"type": "ItemAnimations", "fields": {"_targetShelfRotation": [0, 90, 0], "_targetShelfScale": [0, 0, 0],
        "_targetInventoryScale": [0.8, 0.8, 0.8], "_targetInventoryRotation": [0, 180, 0],
        "objInShelf": {"ref": 2}, "objDefault": {"ref": 3}}},
      {"type": "TunrOnLightOnshelf", "fields": {"_light": {"ref": 4}}}],
    "children": [{"id": 2, "name": "InShelf", "active": false}, {"id": 3, "name": "Default"},
                 {"id": 4, "name": "Light", "active": false}]}]})");
  const auto made = engine::Resources::Load<engine::Template>("templates/Lit");
  ASSERT_NE(made, nullptr) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
  engine::GameObject& copy = engine::Instantiate(*made);
  auto* poses = copy.GetComponent<ItemAnimations>();
  ASSERT_NE(poses, nullptr);
  EXPECT_EQ(poses->_targetShelfScale, engine::Vector3::One());
  ASSERT_TRUE(poses->objInShelf);
  // The reference must lead to a child of this copy. One that still pointed into the template
  // would switch a model that does not belong to the copy.
  EXPECT_EQ(&poses->objInShelf->GetTransform().Parent()->GetGameObject(), &copy);

  copy.GetComponent<Goods>()->AddToShelf(0.15f);
  // Twenty frames outlast the 0.15 s flight and the 0.1 s wait after it.
  for (int i = 0; i < 20; ++i) runtime->Step(kFrame);
  EXPECT_TRUE(poses->objInShelf->ActiveSelf());
  EXPECT_FALSE(poses->objDefault->ActiveSelf());
  EXPECT_TRUE(copy.GetComponent<TunrOnLightOnshelf>()->_light->ActiveSelf());
}

// ---- Idle poses --------------------------------------------------------------------------------

std::shared_ptr<engine::AnimatorController> IdleController(engine::AnimatorControllerParameterType type) {
  // Idle comes first in the list and is therefore the state an animator enters as soon as it gets
  // this controller. The parameter's type is left to the caller, so a test can also offer a
  // "ClientIdle" that is not an integer.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{BoredBehaviour::kClientIdle, type}};
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.behaviourTypes = {"BoredBehaviour"};
  engine::AnimatorState walk;
  walk.name = "Walk";
  controller->states = {idle, walk};
  return controller;
}

TEST_F(FeedbackAnimationsTest, BoredBehaviourDrawsAnIdlePoseOnEachEntryFromTheSeededStream) {
  runtime.Random().InitState(42);
  // A second stream with the same seed predicts each draw in turn. It stays in step as long as
  // nothing but the behaviour draws from the runtime's stream.
  engine::RandomStream replay(42);
  auto& animator = engine::GameObject::Create("Client").AddComponent<engine::Animator>();
  animator.SetRuntimeAnimatorController(IdleController(engine::AnimatorControllerParameterType::Int));
  // The first pose is already drawn when the controller is set, because Idle is entered then. With
  // the 39 re-entries below, that makes 40 draws.
  std::vector<int32_t> poses{animator.GetInteger("ClientIdle")};
  for (int i = 0; i < 39; ++i) {
    animator.Play("Walk");
    animator.Play("Idle");
    poses.push_back(animator.GetInteger("ClientIdle"));
  }
  // The upper bound is exclusive, so Range(0, 4) gives 0 to 3, the same four poses that the next
  // check wants to see at least once.
  for (size_t i = 0; i < poses.size(); ++i) EXPECT_EQ(poses[i], replay.Range(0, 4)) << "entry " << i;
  EXPECT_THAT(poses, ::testing::IsSupersetOf({0, 1, 2, 3}));

  // No integer "ClientIdle" (none, or a float of that name): nothing is set and nothing is drawn.
  auto& plain = engine::GameObject::Create("Plain").AddComponent<engine::Animator>();
  plain.SetRuntimeAnimatorController(IdleController(engine::AnimatorControllerParameterType::Float));
  EXPECT_FLOAT_EQ(plain.GetFloat("ClientIdle"), 0.0f);
  // Drawing once from each stream compares their positions: a draw wasted on the float parameter
  // would have put the runtime's stream one ahead of the replay.
  EXPECT_EQ(runtime.Random().Range(0, 1000), replay.Range(0, 1000));
  EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

// A customer controller file names the behaviour on its idle state; each animator gets its own.
class BoredBehaviourFromContent : public testing::GameTest {};

TEST_F(BoredBehaviourFromContent, AControllerFileAttachesItToTheIdleState) {
  Write("anim/Client.json", R"({"name": "Client", "parameters": [{"name": "ClientIdle", "type": 3}],
    "states": [{"name": "Walk"}, {"name": "Idle", "behaviours": ["BoredBehaviour"]}]})");
  const auto controller = engine::Resources::Load<engine::AnimatorController>("anim/Client");
  ASSERT_NE(controller, nullptr);
  runtime->Random().InitState(3);
  engine::RandomStream replay(3);
  auto& first = engine::GameObject::Create("First").AddComponent<engine::Animator>();
  auto& second = engine::GameObject::Create("Second").AddComponent<engine::Animator>();
  first.SetRuntimeAnimatorController(controller);
  second.SetRuntimeAnimatorController(controller);
  EXPECT_EQ(first.GetInteger("ClientIdle"), 0);  // Walk is the default state: no draw yet
  for (int i = 0; i < 6; ++i) {
    // The second animator enters at i = 0 and 3, the first at the other turns. Both draw from the
    // one runtime stream, so the replay follows the order of entries across animators, and each
    // value must land on the animator that entered.
    engine::Animator& entering = i % 3 == 0 ? second : first;
    entering.Play("Idle");
    EXPECT_EQ(entering.GetInteger("ClientIdle"), replay.Range(0, 4)) << "entry " << i;
    // Back to Walk, so that the next Play("Idle") on this animator is a new entry and draws again.
    entering.Play("Walk");
  }
}

}  // namespace
}  // namespace Kestrolane
