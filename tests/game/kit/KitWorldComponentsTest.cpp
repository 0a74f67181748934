/*
 * Drives the kit's world components on objects built in code and checks their state as frames
 * pass. A test makes its components, writes settings straight into their fields, then advances
 * time with Frames or Seconds, or calls a method such as Trigger::Enter directly when physics is
 * not needed. The fixtures hold objects that several tests share, and event listeners collect
 * names or counts in local variables or fixture members. Values that start-up work reads, such as
 * a backpack's default count, are set before the first frame. The last two tests build the same
 * bare components with warnings off and on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Systems/SaveSystem.h"
#include "game/kit/Components/Backpack.h"
#include "game/kit/Components/BuyableItem.h"
#include "game/kit/Components/Placement.h"
#include "game/kit/Components/PlayerAnimations.h"
#include "game/kit/Components/PlayerCamera.h"
#include "game/kit/Components/PlayerMovement.h"
#include "game/kit/Components/PointerArrow.h"
#include "game/kit/Components/SpecialBackpack.h"
#include "game/kit/Components/Trigger.h"
#include "game/kit/Components/UnlockableItem.h"
#include "game/kit/Systems/Math.h"
#include "game/kit/UI/ProgressBar.h"
#include "packages/joystick/Joystick.h"
#include "tests/game/kit/KitFixture.h"

namespace Kestrolane {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ExpectNear;
using testing::kFrame;
using Kind = SpecialBackpack::ResourceType;

class KitWorldTest : public testing::KitTest {};

// Runs once for each reach action. The arrow is given a target but no player object, so the
// figure's tag is what marks it as the player. With the player at the origin, the target at x = 10
// and a distance of 2, the arrow stands at (2, 0, 0) and faces +x, a heading of 90 degrees.
TEST_F(KitWorldTest, TheArrowCirclesThePlayerTowardItsTargetAndEndsOnReach) {
  for (PointerArrow::ReachAction action :
       {PointerArrow::ReachAction::Disable, PointerArrow::ReachAction::Destroy}) {
    GameObject& player = GameObject::Create("Figure");
    player.SetTag("Player");
    GameObject& target = Child("Target", nullptr, {10, 0, 0});
    auto& arrow = Make<PointerArrow>("Arrow");
    arrow.Target = engine::Ref<GameObject>(target);
    arrow._distanceToPlayer = 2;
    arrow._reachDistance = 1.5f;
    arrow._reachAction = action;
    int reached = 0;
    arrow.OnReach += engine::Action<>([&] { ++reached; });
    // Taken before the arrow can be destroyed: this reference tests false once the object is gone,
    // while the plain `arrow` reference would dangle.
    const engine::Ref<GameObject> arrowObject(arrow.GetGameObject());
    Frames(1);
    ExpectNear(arrow.GetTransform().Position(), {2, 0, 0}, 1e-4f);
    EXPECT_NEAR(arrow.GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    // At x = 9 the target is 1 unit away, inside the reach distance of 1.5. Two frames run, yet
    // the event must be raised just once.
    player.GetTransform().SetPosition({9, 0, 0});
    Frames(2);
    EXPECT_EQ(reached, 1);
    if (action == PointerArrow::ReachAction::Disable) {
      ASSERT_TRUE(arrowObject);
      EXPECT_FALSE(arrowObject->ActiveSelf());
      // After Disable the arrow still exists, so it is removed by hand and cannot take part in the
      // second pass.
      engine::Object::Destroy(arrowObject.Get());
    } else {
      EXPECT_FALSE(arrowObject);
    }
    // The next pass creates its own figure with the same tag, so this one has to go first; the
    // frame lets the destruction take effect.
    engine::Object::Destroy(player);
    engine::Object::Destroy(target);
    Frames(1);
  }
}

// The heading comes from the horizontal offset between the point and the transform. Where that
// offset is next to nothing there is no direction to derive, and the transform's own 30 degrees
// must come back.
TEST_F(KitWorldTest, LookAtKeepsTheHeadingForAPointOnTheTransform) {
  GameObject& at = Child("At", nullptr, {1, 0, 1});
  at.GetTransform().SetEulerAngles({0, 30, 0});
  EXPECT_NEAR(Extensions::Math::LookAt({1, 0, 1}, at.GetTransform()).EulerAngles().y, 30.0f, 1e-3f);
  // A gap of about 0.000001 still counts as standing on the point, so the check cannot be an exact
  // comparison with zero.
  EXPECT_NEAR(Extensions::Math::LookAt({1, 0, 1.000001f}, at.GetTransform()).EulerAngles().y, 30.0f, 1e-3f);
  // Height plays no part: the offset from (1, 0, 1) is (0, 5, -5), and its horizontal rest points
  // along -z, hence 180 degrees.
  EXPECT_NEAR(Extensions::Math::LookAt({1, 5, -4}, at.GetTransform()).EulerAngles().y, 180.0f, 1e-3f);
  // The offset (-4, 0, 0) is a heading of -90 degrees, which is read back as 270.
  EXPECT_NEAR(Extensions::Math::LookAt({-3, 0, 1}, at.GetTransform()).EulerAngles().y, 270.0f, 1e-3f);
}

// Enter and Exit are called directly, with no colliders, so the tag filter alone decides whether
// the listeners run.
TEST_F(KitWorldTest, TheTagLimitPassesOnlyAllowedTagsAndAnEmptyListPassesAll) {
  struct Case {
    bool limit;
    std::vector<std::string> tags;
    std::string tag;
    bool passes;
  };
  // An empty list passes "Anything" even with the limit on, and with the limit off "Untagged" gets
  // past a list that holds only "Player".
  const std::vector<Case> cases = {
      {true, {"", "Player"}, "Player", true}, {true, {"", "Player"}, "Untagged", false},
      {true, {""}, "Untagged", false},        {true, {}, "Anything", true},
      {false, {"Player"}, "Untagged", true},
  };
  for (const Case& c : cases) {
    // A new trigger for each case keeps the listeners of one case out of the next; they capture
    // counters that die with the loop body.
    auto& trigger = Make<Trigger>("Trigger");
    trigger._useTagsLimit = c.limit;
    trigger._allowedTags = c.tags;
    GameObject& other = GameObject::Create("Other");
    other.SetTag(c.tag);
    int enters = 0;
    int exits = 0;
    trigger.OnEnterTrigger += engine::Action<GameObject&>([&](GameObject&) { ++enters; });
    trigger.OnExitTrigger += engine::Action<GameObject&>([&](GameObject&) { ++exits; });
    trigger.Enter(other);
    trigger.Exit(other);
    EXPECT_EQ(enters, c.passes ? 1 : 0) << c.tag;
    // Exit goes through the same filter as Enter, so a rejected object causes neither event.
    EXPECT_EQ(exits, c.passes ? 1 : 0) << c.tag;
  }
}

TEST_F(KitWorldTest, ATriggerRelaysABodyWalkingInAndOut) {
  auto& trigger = Make<Trigger>("Pad");
  trigger.GetGameObject().AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  GameObject& walker = Child("Walker", nullptr, {5, 0, 0});
  walker.AddComponent<engine::SphereCollider>();
  // Both listeners write to one list, so the final comparison checks the order of the events as
  // well as their number.
  std::vector<std::string> seen;
  trigger.OnEnterTrigger +=
      engine::Action<GameObject&>([&](GameObject& other) { seen.push_back("in " + other.Name()); });
  trigger.OnExitTrigger +=
      engine::Action<GameObject&>([&](GameObject& other) { seen.push_back("out " + other.Name()); });
  // This frame runs with the walker outside, at x = 5, so that the move to the origin counts as an
  // entry.
  Frames(1);
  walker.GetTransform().SetPosition({0, 0, 0});
  // Two frames inside must give one "in" entry: staying within the trigger does not raise the
  // event again.
  Frames(2);
  walker.GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"in Walker", "out Walker"}));
}

// Columns fill one after the other: with two columns of 5 the capacity is 10, and the default of 7
// puts 5 in the left one and 2 in the right one.
TEST_F(KitWorldTest, ABackpackFillsItsColumnsInOrderAndClampsItsCount) {
  auto item = MakeTemplate("Box", "", "[1, 0.5, 1]");
  ASSERT_TRUE(item);
  auto& backpack = Make<Backpack>("Back");
  backpack._prefab = item;
  backpack._itemsOffset = {0, 0.1f, 0};
  GameObject& left = Child("Left", &backpack.GetGameObject());
  GameObject& right = Child("Right", &backpack.GetGameObject(), {1, 0, 0});
  backpack._columns = {engine::Ref<GameObject>(left), engine::Ref<GameObject>(right)};
  backpack._maxItemsPerColumn = 5;
  backpack._defaultItemsCount = 7;
  Frames(1);
  // Counts the children that are active, not all children, so copies that are present but switched
  // off do not add to the result.
  auto active = [](GameObject& column) {
    int count = 0;
    for (size_t i = 0; i < column.GetTransform().ChildCount(); ++i)
      count += column.GetTransform().GetChild(i).GetGameObject().ActiveSelf();
    return count;
  };
  EXPECT_EQ(backpack.MaxItemsCount(), 10);
  EXPECT_EQ(backpack.ItemsCount(), 7);
  EXPECT_EQ(active(left), 5);
  EXPECT_EQ(active(right), 2);
  // Items are stacked by their height plus the offset: 0.5 + 0.1 = 0.6 per item, so index 1 sits
  // at 0.6 and index 4 at 4 * 0.6 = 2.4.
  EXPECT_NEAR(left.GetTransform().GetChild(1).Position().y, 0.6f, 1e-5f);
  EXPECT_NEAR(left.GetTransform().GetChild(4).Position().y, 2.4f, 1e-5f);

  // A count above the capacity is cut to 10 and a negative one is taken as 0; neither is refused.
  backpack.SetItemsCount(12);
  EXPECT_EQ(backpack.ItemsCount(), 10);
  EXPECT_EQ(active(right), 5);
  backpack.SetItemsCount(-3);
  EXPECT_EQ(active(left) + active(right), 0);

  // The editor's clamps.
  backpack._maxItemsPerColumn = -2;
  backpack._defaultItemsCount = 4;
  // The negative column size becomes 0 first. The capacity is then 0 as well, which pulls the
  // default count down from 4 to 0.
  backpack.ClampEditorValues();
  EXPECT_EQ(backpack._maxItemsPerColumn, 0);
  EXPECT_EQ(backpack._defaultItemsCount, 0);
}

class SpecialBackpackTest : public testing::KitTest {
 protected:
  // Sets up two kinds and four spawn points, so the capacity is 4. The frame at the end lets the
  // component start before a test adds items.
  SpecialBackpackTest() {
    backpack = &Make<SpecialBackpack>("Back");
    backpack->_resources = {{Kind::Apple, MakeTemplate("Apple")}, {Kind::Orange, MakeTemplate("Orange")}};
    for (int i = 0; i < 4; ++i)
      backpack->_spawnPoints.emplace_back(Child("Point" + std::to_string(i), &backpack->GetGameObject()));
    Frames(1);
  }

  // The names of the copies at the spawn points that show, in order.
  std::string Shown() const {
    std::string names;
    for (const engine::Ref<GameObject>& point : backpack->_spawnPoints) {
      for (size_t i = 0; i < point->GetTransform().ChildCount(); ++i) {
        GameObject& copy = point->GetTransform().GetChild(i).GetGameObject();
        // A destroyed copy stays a child of its point until the frame ends, so it has to be
        // skipped here. Each name is followed by a space, the last one too, and the expected
        // strings include it.
        if (copy.ActiveSelf() && !copy.IsMarkedForDestroy()) names += copy.Name() + " ";
      }
    }
    return names;
  }

  SpecialBackpack* backpack = nullptr;
};

TEST_F(SpecialBackpackTest, ItHoldsOneKindAndSwitchesOnlyWhenEmpty) {
  backpack->AddItems(2, Kind::Apple);
  EXPECT_EQ(backpack->ShowedItemsType(), Kind::Apple);
  EXPECT_EQ(Shown(), "Apple Apple ");
  backpack->AddItems(3, Kind::Orange);
  EXPECT_EQ(backpack->ItemsCount(), 2) << "another kind is ignored while apples are held";
  EXPECT_EQ(backpack->ShowedItemsType(), Kind::Apple);

  // 2 + 5 would be 7, but there is one place per spawn point, so the count stops at 4.
  backpack->AddItems(5, Kind::Apple);
  EXPECT_EQ(backpack->ItemsCount(), 4);
  EXPECT_TRUE(backpack->IsBackpackFull());

  // Removing more than is held empties the backpack instead of going below 0, and only an empty
  // backpack accepts another kind.
  backpack->RemoveItems(9);
  EXPECT_EQ(backpack->ItemsCount(), 0);
  backpack->AddItems(3, Kind::Orange);
  Frames(1);  // the apples are gone at the end of the frame
  EXPECT_EQ(backpack->ShowedItemsType(), Kind::Orange);
  EXPECT_EQ(Shown(), "Orange Orange Orange ");
  // Every point has exactly one child, the fourth included, although three oranges show: a copy is
  // made at each point and the count decides which are active. It also proves that no apple is
  // left behind.
  for (const engine::Ref<GameObject>& point : backpack->_spawnPoints)
    EXPECT_EQ(point->GetTransform().ChildCount(), 1u);
}

// None is ignored both when the backpack is empty and when it holds something; the second half
// checks that it changes neither the count nor the held kind.
TEST_F(SpecialBackpackTest, KindNoneAddsNothing) {
  backpack->AddItems(2, Kind::None);
  EXPECT_EQ(backpack->ItemsCount(), 0);
  EXPECT_EQ(Shown(), "");
  backpack->AddItems(1, Kind::Orange);
  backpack->AddItems(2, Kind::None);
  EXPECT_EQ(backpack->ItemsCount(), 1);
  EXPECT_EQ(backpack->ShowedItemsType(), Kind::Orange);
  // SetItemsCount takes no kind and goes on with the one already held.
  backpack->SetItemsCount(3);
  EXPECT_EQ(Shown(), "Orange Orange Orange ");
}

class PlacementTest : public testing::KitTest {
 protected:
  // Builds an area with a one-second delay and a progress bar that is reset on exit. The Trigger
  // is added before the Placement on the same object, since the tests reach the placement through
  // that trigger's Enter and Exit.
  PlacementTest() {
    GameObject& object = GameObject::Create("Market");
    object.AddComponent<Trigger>();
    placement = &object.AddComponent<Placement>();
    placement->_useDelay = true;
    placement->_delayTime = 1.0f;
    placement->_useProgressBar = true;
    placement->_resetOnExit = true;
    bar = &Make<ProgressBar>("Bar");
    // The bar is told that its image is assigned by hand; the next line supplies it.
    bar->_setImageManually = true;
    bar->_image = engine::Ref<engine::ui::Image>(Make<engine::ui::Image>("Line"));
    bar->_image->SetType(engine::ui::Image::Type::Filled);
    placement->_progressBar = engine::Ref<ProgressBar>(bar);
    placement->OnEnterPlacement +=
        engine::Action<GameObject&>([this](GameObject& other) { entered.push_back(other.Name()); });
    placement->OnExitPlacement +=
        engine::Action<GameObject&>([this](GameObject& other) { exited.push_back(other.Name()); });
    Frames(1);
  }

  Trigger& TriggerOf() const { return *placement->GetComponent<Trigger>(); }

  Placement* placement = nullptr;
  ProgressBar* bar = nullptr;
  // Default member initialisers run before the constructor body, so the player already exists when
  // the body builds the area.
  GameObject& player = GameObject::Create("Player");
  std::vector<std::string> entered;
  std::vector<std::string> exited;
};

TEST_F(PlacementTest, LeavingBeforeTheDelayNeverEntersAndResetsTheBar) {
  TriggerOf().Enter(player);
  Seconds(0.5f);
  EXPECT_NEAR(bar->_image->FillAmount(), 0.5f, 0.02f);
  TriggerOf().Exit(player);
  // No frame runs between Exit and this check, so the reset has to happen inside the exit call.
  EXPECT_EQ(bar->_image->FillAmount(), 0.0f);
  Seconds(2.0f);
  EXPECT_TRUE(entered.empty());
  // The exit event is raised even though the delay never ran out and no entry was reported.
  // Listeners cannot rely on the two coming in pairs.
  EXPECT_EQ(exited, (std::vector<std::string>{"Player"}));

  // The second visit waits the full second again and gets no credit for the earlier 0.5 s: nothing
  // at 0.98 s, one entry by 1.03 s.
  TriggerOf().Enter(player);
  Seconds(0.98f);
  EXPECT_TRUE(entered.empty());
  Seconds(0.05f);
  EXPECT_EQ(entered, (std::vector<std::string>{"Player"}));
  // Staying on after the delay must not start it again.
  Seconds(2.0f);
  EXPECT_EQ(entered.size(), 1u);
}

// With the delay off, the entry is reported within the Enter call itself, before any frame runs.
TEST_F(PlacementTest, WithoutADelayItEntersAtOnceAndHiddenItIgnoresEntries) {
  placement->_useDelay = false;
  TriggerOf().Enter(player);
  EXPECT_EQ(entered.size(), 1u);
  placement->HideElement();
  TriggerOf().Enter(player);
  EXPECT_EQ(entered.size(), 1u);
}

// A store record of store 0 in a save system made in code, and an unlockable item of id 9001.
class UnlockableItemTest : public testing::KitTest {
 protected:
  // The level settings must be assigned before Initialize is called. Each call replaces `save`,
  // which lets a test begin a second run over the same store.
  void StartSave() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}};
    save = &Make<SaveSystem>("Save");
    save->SetupStartGameConfig = setup;
    save->Initialize();
  }
  // Only builds the item. The caller runs Initialize, so a test can count the writes it causes or
  // leave out the save system.
  UnlockableItem& MakeItem(bool unlockedByDefault) {
    auto& item = Make<UnlockableItem>("Tree");
    item._id = 9001;
    item._isUnlockedByDefault = unlockedByDefault;
    item._price = 40;
    item._usePriceText = true;
    item._text = engine::Ref<engine::ui::Text>(Make<engine::ui::Text>("Price"));
    item._priceTextAfterUnlock = "Open";
    return item;
  }
  // Returns a count instead of a yes or no, so that a duplicate record for the same id shows up as
  // 2.
  size_t RecordsOf(int32_t id) const {
    size_t count = 0;
    for (const UnlockableItemData& record : save->Data.UnlockableItemsData) count += record.Id == id;
    return count;
  }

  SaveSystem* save = nullptr;
};

TEST_F(UnlockableItemTest, TheFirstLoadAppendsOneRecordWithOneWriteAndAZoneOfItsIdSharesIt) {
  StartSave();
  // Writes are compared with this starting value, because starting the save may have flushed
  // already.
  const int flushes = Store().FlushCount();
  UnlockableItem& item = MakeItem(false);
  item.Initialize();
  EXPECT_EQ(Store().FlushCount(), flushes + 1);
  EXPECT_EQ(RecordsOf(9001), 1u);
  EXPECT_FALSE(item.IsUnlocked());
  // The price label is checked after a frame has run, not straight after Initialize.
  Frames(1);
  EXPECT_EQ(item._text->GetText(), "40");

  // No resource system takes the price: trying changes nothing.
  item.TryToUnlockItem();
  EXPECT_FALSE(item.IsUnlocked());

  int unlocked = 0;
  item.OnUnlockItem += engine::Action<>([&] { ++unlocked; });
  // One unlock raises the event once, writes the store once, for flushes + 2 in total, and swaps
  // the price label for the text chosen for the unlocked state.
  item.OnUnlock();
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(Store().FlushCount(), flushes + 2);
  EXPECT_TRUE(UnlockableItemData::IsUnlockedById(save->Data.UnlockableItemsData, 9001))
      << "the zone view of it";
  EXPECT_EQ(item._text->GetText(), "Open");

  // A second run over the stored data. The item is again locked by default, so being unlocked can
  // only come from the saved record.
  RestartKitRun();
  StartSave();
  // Read after StartSave, so that only writes made by the item's own Initialize are counted.
  const int reopened = Store().FlushCount();
  UnlockableItem& again = MakeItem(false);
  again.Initialize();
  EXPECT_TRUE(again.IsUnlocked());
  EXPECT_EQ(RecordsOf(9001), 1u);
  EXPECT_EQ(Store().FlushCount(), reopened) << "a known record is not written again";
}

// StartSave is left out on purpose. The default is true here so that the result differs from a
// plain false, and the missing save is reported once.
TEST_F(UnlockableItemTest, WithoutASaveSystemTheDefaultHoldsAndOneErrorIsLogged) {
  UnlockableItem& item = MakeItem(true);
  item.Initialize();
  EXPECT_TRUE(item.IsUnlocked());
  EXPECT_EQ(Messages(engine::LogLevel::Error).size(), 1u);
}

// A figure with the kit's mover on a body without gravity, and the scene's joystick.
class MovementTest : public testing::KitTest {
 protected:
  // `figure` is initialised before this body runs. The body, the animator with its
  // "SpeedMultiplier" parameter and the animation component are all on the figure before the mover
  // is added.
  MovementTest() {
    stick = &Make<joystick::Joystick>("Joystick");
    figure.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    animator = &AddAnimator(figure, {{.name = "SpeedMultiplier"}});
    figure.AddComponent<PlayerAnimations>();
    mover = &figure.AddComponent<PlayerMovement>();
  }
  engine::Rigidbody& Body() const { return *figure.GetComponent<engine::Rigidbody>(); }
  float Heading() const { return figure.GetTransform().EulerAngles().y; }

  GameObject& figure = GameObject::Create("Figure");
  joystick::Joystick* stick = nullptr;
  engine::Animator* animator = nullptr;
  PlayerMovement* mover = nullptr;
};

TEST_F(MovementTest, BothMovementTypesTurnByTheLimitAndMoveAsTheyDescribe) {
  struct Case {
    PlayerMovement::MovementType type;
    Vector3 firstVelocity;  // with the figure still facing +z
    Vector3 turnedVelocity;
  };
  // Half a tilt to the right: the stick direction (0.5, 0, 0) of length 0.5 at speed 10.
  for (const Case& c : {Case{PlayerMovement::MovementType::MoveAndRotate, {2.5f, 0, 0}, {2.5f, 0, 0}},
                        Case{PlayerMovement::MovementType::RotateAndMove, {0, 0, 5}, {5, 0, 0}}}) {
    // The previous pass leaves the figure moved and turned to 90 degrees; both are undone so that
    // the same expected numbers hold for each type.
    figure.GetTransform().SetPosition({});
    figure.GetTransform().SetRotation(engine::Quaternion::Identity());
    mover->_movementType = c.type;
    stick->SetDirection({0.5f, 0});
    Frames(1);
    // MoveAndRotate uses direction * length * speed, 0.5 * 0.5 * 10 = 2.5 along +x, whatever the
    // heading. RotateAndMove uses facing * length * speed, 0.5 * 10 = 5 along +z. The heading is
    // already 6 degrees after this frame, so the velocity is taken from the facing before the
    // turn.
    ExpectNear(Body().Velocity(), c.firstVelocity, 1e-4f);
    EXPECT_NEAR(Heading(), 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMultiplier"), 0.5f);
    // At 6 degrees a frame, 1 + 14 frames make up the 90 degrees to +x.
    Frames(14);
    EXPECT_NEAR(Heading(), 90.0f, 1e-2f);
    // One frame more is needed because the velocity lags the turn: in the fifteenth frame the
    // figure still moved along 84 degrees.
    Frames(1);
    ExpectNear(Body().Velocity(), c.turnedVelocity, 1e-3f);
    EXPECT_NEAR(Heading(), 90.0f, 1e-2f) << "the turn stops at the look rotation";

    // A stick held straight up stops the body.
    stick->SetDirection({0, 1});
    Frames(1);
    // The tolerance is zero: the body must stand still exactly, although the animator still
    // receives the full stick length of 1.
    ExpectNear(Body().Velocity(), {}, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMultiplier"), 1.0f);
    const Vector3 stopped = figure.GetTransform().Position();
    Frames(5);
    ExpectNear(figure.GetTransform().Position(), stopped, 0.0f);
    stick->Release();
  }
}

// The target's height of 4 must have no effect, because following is switched on for x and z only.
// The camera aims for x = 10 + 0 and z = 0 - 6, and z is right from the start.
TEST_F(KitWorldTest, TheCameraFollowsOnlyItsChosenAxesAtItsSpeed) {
  GameObject& target = Child("Figure", nullptr, {10, 4, 0});
  target.GetTransform().SetEulerAngles({0, 90, 0});
  auto& camera = Make<PlayerCamera>("Camera");
  camera.Target = engine::Ref<GameObject>(target);
  camera.Offset = {0, 8, -6};
  camera._movementSpeed = 64;  // one unit a step
  camera._followPositionX = true;
  camera._followPositionZ = true;
  camera._rotationSpeed = 10;
  camera._followRotationY = true;
  Frames(1);
  // Started at its offset; one step of one unit toward (10, -, -6); the height is its own.
  ExpectNear(camera.GetTransform().Position(), {1, 8, -6}, 1e-4f);
  EXPECT_NEAR(camera.GetTransform().EulerAngles().y, 10.0f, 1e-3f);
  // Ten steps of one unit and nine of 10 degrees would be enough; 21 frames in all show that the
  // camera stops at its goal and does not overshoot.
  Frames(20);
  ExpectNear(camera.GetTransform().Position(), {10, 8, -6}, 1e-4f);
  EXPECT_NEAR(camera.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

// Every world component of the kit made bare, each with the flags that make its checks apply.
void MakeBareComponents() {
  testing::KitTest::Make<PointerArrow>("Arrow")._setPlayerManually = true;
  testing::KitTest::Make<Backpack>("Back");
  testing::KitTest::Make<SpecialBackpack>("Special");
  // Placement again shares its object with a Trigger, so the missing pieces are limited to the
  // delay and the bar.
  GameObject& placement = GameObject::Create("Placement");
  placement.AddComponent<Trigger>();
  auto& area = placement.AddComponent<Placement>();
  area._useDelay = true;
  area._useProgressBar = true;
  testing::KitTest::Make<BuyableItem>("Buyable");
  auto& item = testing::KitTest::Make<UnlockableItem>("Unlockable");
  item._usePlacement = item._useButtonBuy = item._usePriceText = true;
  testing::KitTest::Make<PlayerAnimations>("Animations")._useAnotherAnimator = true;
  testing::KitTest::Make<PlayerMovement>("Mover");
  testing::KitTest::Make<PlayerCamera>("Camera");
}

// "Player " covers the animations, movement and camera messages at once. The list is at namespace
// scope, so its backing array lives as long as the list itself.
const std::initializer_list<std::string> kWorldPrefixes = {
    "Pointer Arrow", "Backpack",        "Special Backpack", "Placement",
    "Buyable Item",  "Unlockable Item", "Player "};

// The counterpart of the next test: the same incomplete components log nothing under these
// prefixes as long as warnings are not asked for.
TEST_F(KitWorldTest, SetUpChecksAreSilentUnlessTheSettingsAskForWarnings) {
  MakeBareComponents();
  Frames(1);
  EXPECT_EQ(KitMessages(kWorldPrefixes), std::vector<std::string>{});
}

TEST_F(KitWorldTest, SetUpChecksLogEachMissingPieceWhenTheSettingsAskForWarnings) {
  // The setting is written before the components exist, so that it is in force when their checks
  // run.
  ShowWarnings();
  MakeBareComponents();
  Frames(1);
  // The comparison covers order too. The arrow's target and the placement's delay are reported
  // ahead of the rest; the other messages follow the order in which MakeBareComponents creates its
  // components, so reordering that function changes this list.
  EXPECT_EQ(KitMessages(kWorldPrefixes), (std::vector<std::string>{
                                             "Pointer Arrow target is null.",
                                             "Placement: time delay is 0.",
                                             "Pointer Arrow player is null.",
                                             "Backpack: prefab is null.",
                                             "Backpack: columns length is zero.",
                                             "Special Backpack: resources settings is empty.",
                                             "Placement: progress bar is null.",
                                             "Buyable Item: button buy is null.",
                                             "Unlockable Item: placement is null.",
                                             "Unlockable Item: button buy is null.",
                                             "Unlockable Item: price text is null.",
                                             "Player Animations: animator is null.",
                                             "Player Movement: joystick is null.",
                                             "Player Camera: target is null.",
                                         }));
}

}  // namespace
}  // namespace Kestrolane
