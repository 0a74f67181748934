/*
 * Checks shared assets while the game runs: when a write raises its event, how assets are found by
 * name and kept apart by id, and what references, transform lists and listeners do as objects come
 * and go. The fixture takes the current SharedAssets, and the tests create what they need in it.
 * Tests that destroy an object step one frame before looking, because the object goes at the end
 * of the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "packages/sharedvars/EventListenerTransform.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableListTransform.h"
#include "packages/sharedvars/ScriptableReference.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/support/RuntimeTest.h"

namespace sharedvars {
namespace {

using engine::GameObject;
using engine::Vector2;

class SharedVariableTest : public engine::testing::RuntimeTest {
 protected:
  SharedAssets& assets = SharedAssets::Current();
};

TEST_F(SharedVariableTest, AWriteRaisesTheNewValueAndAnEqualWriteRaisesNothing) {
  auto& money = assets.Create<ScriptableInt>("SO_PlayerMoney", "id-money", 10);
  std::vector<int32_t> seen;
  money.OnValueChanged += [&](const int32_t& value) { seen.push_back(value); };
  EXPECT_TRUE(seen.empty()) << "subscribing does not fire";

  // The second 25 equals the current value and is silent. The write of 10 is compared with 25, not
  // with the initial 10, so it is raised.
  money.SetValue(25);
  money.SetValue(25);
  money.SetValue(10);

  EXPECT_EQ(seen, (std::vector<int32_t>{25, 10}));
  EXPECT_EQ(money.Value(), 10);
}

TEST_F(SharedVariableTest, AVectorChangeCountsHoweverSmall) {
  auto& move = assets.Create<ScriptableVector2>("input_move", "id-move");
  int raised = 0;
  move.OnValueChanged += [&](const Vector2&) { ++raised; };

  // A comparison with a tolerance wider than 1e-6 would miss this change. The repeated write is
  // exactly equal, so the count stays at 1.
  move.SetValue({0.0f, 1e-6f});
  move.SetValue({0.0f, 1e-6f});

  EXPECT_EQ(raised, 1);
}

TEST_F(SharedVariableTest, FindsTheFirstAssetOfAName) {
  auto& first = assets.Create<ScriptableInt>("SO_PlayerGem", "id-gem-1");
  // Two assets may share a name as long as their ids differ; a search then gives the one created
  // first.
  assets.Create<ScriptableInt>("SO_PlayerGem", "id-gem-2");
  assets.Create<ScriptableBool>("input_enable", "id-enable", true);

  EXPECT_EQ(assets.Find<ScriptableInt>("SO_PlayerGem"), &first);
  EXPECT_EQ(assets.Find<ScriptableInt>("input_move"), nullptr);
  // A name that exists with another type throws, while an unknown name gives null, so a wrong type
  // is not mistaken for a missing asset.
  EXPECT_THROW(assets.Find<ScriptableInt>("input_enable"), std::bad_cast);
}

TEST_F(SharedVariableTest, RefusesAMissingOrTakenId) {
  assets.Create<ScriptableInt>("a", "id-a");

  EXPECT_THROW(assets.Create<ScriptableInt>("b", "id-a"), std::invalid_argument);
  EXPECT_THROW(assets.Create<ScriptableInt>("c", ""), std::invalid_argument);
  // A refused creation leaves nothing behind under its name.
  EXPECT_EQ(assets.Find<ScriptableInt>("b"), nullptr);
}

TEST_F(SharedVariableTest, AReferenceLetsGoOfADestroyedObjectAndIsNeverSaved) {
  auto& playerRef = assets.Create<ScriptableReference<engine::Ref<GameObject>>>("SO_PlayerRef", "id-player");
  GameObject& player = GameObject::Create("Player");
  // Currency would save each change of an ordinary variable; here it must leave the store without
  // a key.
  playerRef.SetPersistence(Persistence::Currency());
  playerRef.SetValue(player);

  GameObject::Destroy(player);
  StepFrames(1);

  EXPECT_FALSE(playerRef.Value());
  EXPECT_FALSE(runtime.Preferences().HasKey("id-player"));
}

TEST_F(SharedVariableTest, ATransformListReadsADestroyedEntryAsNull) {
  auto& list = assets.Create<ScriptableListTransform>("points", "id-points");
  GameObject& kept = GameObject::Create("kept");
  GameObject& gone = GameObject::Create("gone");
  list.Add(kept.GetTransform());
  list.Add(gone.GetTransform());

  GameObject::Destroy(gone);
  StepFrames(1);

  // The destroyed entry keeps its slot, so the indices of the others do not shift. After kept is
  // removed, the one entry left is the null one.
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.At(0), &kept.GetTransform());
  EXPECT_EQ(list.At(1), nullptr);
  EXPECT_TRUE(list.Remove(kept.GetTransform()));
  EXPECT_EQ(list.Count(), 1u);
}

TEST_F(SharedVariableTest, AListenerAnswersItsEventsWhileEnabled) {
  auto& arrived = assets.Create<ScriptableEventTransform>("arrived", "id-arrived");
  GameObject& object = GameObject::Create("listener");
  // Kept inactive until the response is in place, so the listener first becomes enabled with its
  // list complete.
  object.SetActive(false);
  auto& listener = object.AddComponent<EventListenerTransform>();
  std::vector<engine::Transform*> heard;
  listener.EventResponses().push_back({engine::AssetHandle(&arrived), {}, {}});
  listener.EventResponses()[0].response += [&](engine::Transform* transform) { heard.push_back(transform); };
  object.SetActive(true);

  arrived.Raise(&object.GetTransform());
  // Disabling takes the listener off the event, so the null raised next is not heard and no
  // subscriber remains.
  listener.SetEnabled(false);
  arrived.Raise(nullptr);

  EXPECT_EQ(heard, (std::vector<engine::Transform*>{&object.GetTransform()}));
  EXPECT_EQ(arrived.Raised.Count(), 0u);
}

}  // namespace
}  // namespace sharedvars
