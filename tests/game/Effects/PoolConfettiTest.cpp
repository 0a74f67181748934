/*
 * Checks the confetti pool by building pools from two small templates and watching which copies
 * are active. A burst takes a hidden copy, places it at a point and shows it, and a hide one real
 * second later makes it free again. The tests step frames of 1/64 s to land just before or after
 * that moment. The pool class also keeps one static instance, which is shared by the pools a test
 * creates.
 */
#include "game/Effects/PoolConfetti.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/services/random/RandomStream.h"
#include "packages/sharedvars/EventListenerTransform.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using testing::kFrame;

class PoolConfettiTest : public testing::GameTest {
 protected:
  // Written before each test body so that Template() can load them. Each holds one object without
  // components, and its name is what the lookups by name match.
  PoolConfettiTest() {
    for (const char* name : {"Confetti", "Star"}) {
      Write(std::string("templates/") + name + ".template.json",
            std::string(R"({"objects": [{"name": ")") + name + R"(", "components": []}]})");
    }
  }

  // A confetti pool of `capacity` copies under its own container, started.
  PoolConfetti& MakePool(int32_t capacity, const char* name = "Pool") {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::GameObject& container = engine::GameObject::Create(std::string(name) + "Container");
    PoolConfetti& pool = object.AddComponent<PoolConfetti>();
    // Container, capacity and template are set before the step, because the pool is expected to be
    // filled from them once MakePool returns.
    pool._container = engine::Ref<engine::GameObject>(container);
    pool._capacityOfEveryTemplate = capacity;
    pool._prefab = Template("Confetti");
    Step();
    return pool;
  }

  std::shared_ptr<const engine::Template> Template(const std::string& name) {
    return engine::Resources::Load<engine::Template>("templates/" + name);
  }

  engine::Transform& Point(engine::Vector3 position) {
    engine::Transform& point = engine::GameObject::Create("Point").GetTransform();
    point.SetPosition(position);
    return point;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
  }

  // The flags are in pool order, so one comparison shows both how many copies are active and which
  // ones.
  static std::vector<bool> Shown(const ObjectPool& pool) {
    std::vector<bool> shown;
    for (const auto& copy : pool.Pool()) shown.push_back(copy->ActiveSelf());
    return shown;
  }
};

TEST_F(PoolConfettiTest, AFullPoolSkipsABurstAndAHiddenCopyIsReused) {
  PoolConfetti& pool = MakePool(3);
  ASSERT_EQ(pool.PoolCount(), 3);
  for (const auto& copy : pool.Pool()) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &pool._container->GetTransform());
  }

  pool.SpawnConffetti(&Point({1, 2, 3}));  // placed and scaled inside the call
  EXPECT_EQ(Shown(pool), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(pool.Pool()[0]->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
  // The template sets no scale, so the 3 comes from the burst itself.
  EXPECT_EQ(pool.Pool()[0]->GetTransform().LocalScale(), (engine::Vector3{3, 3, 3}));
  Step(16);
  pool.SpawnConffetti(&Point({4, 0, 0}));
  Step(16);
  pool.SpawnConffetti(&Point({5, 0, 0}));
  Step(16);
  pool.SpawnConffetti(&Point({6, 0, 0}));  // 0.75 s after the first: every copy is in use
  EXPECT_EQ(Shown(pool), (std::vector<bool>{true, true, true}));
  // The last copy still stands at the third burst's point: the fourth burst was dropped and did
  // not take over a copy in use.
  EXPECT_EQ(pool.Pool()[2]->GetTransform().Position(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(pool.PoolCount(), 3);  // the pool never grows

  Step(20);  // 1.06 s after the first burst, 0.81 s after the second
  EXPECT_EQ(Shown(pool), (std::vector<bool>{false, true, true}));
  // Copy 0 is the only hidden one, so the burst must land there and move it from its old point.
  pool.SpawnConffetti(&Point({7, 0, 0}));
  EXPECT_EQ(Shown(pool), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(pool.Pool()[0]->GetTransform().Position(), (engine::Vector3{7, 0, 0}));
  pool.SpawnConffetti(nullptr);  // no point: nothing
  // This covers the burst dropped by the full pool as well as the null point: neither logs a
  // warning.
  EXPECT_TRUE(Messages(engine::LogLevel::Warning).empty());
}

// Bursts run on real time: a paused game still clears them after a second.
TEST_F(PoolConfettiTest, ABurstHidesAfterOneRealSecondAtATimeScaleOfZero) {
  PoolConfetti& pool = MakePool(1);
  runtime->GetTime().SetTimeScale(0.0f);
  pool.SpawnConffetti(&Point({0, 0, 0}));
  // 60 frames are about 0.94 s and the 8 that follow make 1.06 s, so the two checks stand on
  // either side of the one-second hide.
  Step(60);
  EXPECT_TRUE(pool.Pool()[0]->ActiveSelf());
  Step(8);
  EXPECT_FALSE(pool.Pool()[0]->ActiveSelf());
}

// The hide holds handles: a pool or copy gone before the second is up makes it do nothing.
TEST_F(PoolConfettiTest, APoolDestroyedMidBurstLeavesNothingBehind) {
  PoolConfetti& pool = MakePool(2);
  pool.SpawnConffetti(&Point({0, 0, 0}));
  // Taken before the pool is destroyed, since the pool reference must not be used after that.
  const engine::Ref<engine::GameObject> copy = pool.Pool()[0];
  engine::Object::Destroy(pool.GetGameObject());
  // 1.25 s is past the moment of the hide. The copy stays active because the hide does nothing
  // once its pool is gone.
  Step(80);
  ASSERT_TRUE(copy);  // the copies live under the container, not the pool's object
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(PoolConfetti::instance(), nullptr);
}

TEST_F(PoolConfettiTest, LookupsPreferTheEarliestInactiveCopyAndMatchNames) {
  PoolConfetti& pool = MakePool(2);
  // The pool now holds Confetti at 0 and 1 and Star at 2 and 3; the indexes below rely on this
  // order.
  pool.Init(*Template("Star"));  // each Init adds a capacity's worth of copies
  ASSERT_EQ(pool.PoolCount(), 4);
  EXPECT_EQ(pool.GetFirstObject(), pool.Pool()[0].Get());

  engine::GameObject* found = nullptr;
  ASSERT_TRUE(pool.TryGetObject(found));
  EXPECT_EQ(found, pool.Pool()[0].Get());
  // A lookup does not reserve what it finds. Until the caller activates the copy, the next lookup
  // returns the same one.
  found->SetActive(true);
  ASSERT_TRUE(pool.TryGetObject(found));
  EXPECT_EQ(found, pool.Pool()[1].Get());
  pool.Pool()[1]->SetActive(true);
  pool.Pool()[0]->SetActive(false);
  ASSERT_TRUE(pool.TryGetObject(found));
  EXPECT_EQ(found, pool.Pool()[0].Get());  // given back: first again

  ASSERT_TRUE(pool.TryGetObjectClient("Star", found));
  EXPECT_EQ(found, pool.Pool()[2].Get());
  pool.Pool()[2]->SetActive(true);
  pool.Pool()[3]->SetActive(true);
  EXPECT_FALSE(pool.TryGetObjectClient("Star", found));
  // A failed lookup clears the output, so the copy found earlier does not linger in it.
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(pool.TryGetObjectClient("Cloud", found));

  pool.DisableAllObjects();
  EXPECT_EQ(Shown(pool), (std::vector<bool>(4, false)));
  // All copies are shown again first, or ResetPool would have nothing to hide and the check would
  // prove nothing.
  for (const auto& copy : pool.Pool()) copy->SetActive(true);
  pool.ResetPool();
  EXPECT_EQ(Shown(pool), (std::vector<bool>(4, false)));
  // The cast picks the overload that takes an object over the one that takes a position. A null
  // object is accepted and ignored.
  pool.DisableObject(static_cast<engine::GameObject*>(nullptr));

  PoolConfetti& empty = MakePool(0, "Empty");
  EXPECT_EQ(empty.PoolCount(), 0);
  EXPECT_EQ(empty.GetFirstObject(), nullptr);
  EXPECT_FALSE(empty.TryGetObject(found));

  // Without a template the pool reports it and stays empty.
  engine::GameObject& bare = engine::GameObject::Create("Bare");
  // Inactive while the component is added and given its capacity, so it first runs with its fields
  // set. The capacity of 2 shows that the empty pool is due to the missing template.
  bare.SetActive(false);
  PoolConfetti& untemplated = bare.AddComponent<PoolConfetti>();
  untemplated._capacityOfEveryTemplate = 2;
  bare.SetActive(true);
  Step();
  EXPECT_EQ(untemplated.PoolCount(), 0);
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ::testing::Contains("PoolConfetti on \"Bare\" has no confetti template"));
}

TEST_F(PoolConfettiTest, DisablingByPositionHidesOnlyActiveCopiesStandingThere) {
  PoolConfetti& pool = MakePool(4);
  const engine::Vector3 spot{2, 0, 2};
  // Squared distances to the spot: 0, 1e-12, 1e-8, and an inactive copy on the spot.
  const engine::Vector3 places[] = {spot, spot + engine::Vector3{1e-6f, 0, 0},
                                    spot + engine::Vector3{0, 1e-4f, 0}, spot};
  // A copy 1e-6 away counts as standing on the spot and one 1e-4 away does not, so the limit on
  // the squared distance lies between 1e-12 and 1e-8.
  for (size_t i = 0; i < 4; ++i) {
    pool.Pool()[i]->GetTransform().SetPosition(places[i]);
    pool.Pool()[i]->SetActive(i < 3);
  }
  pool.DisableObject(spot);
  EXPECT_EQ(Shown(pool), (std::vector<bool>{false, false, true, false}));
}

TEST_F(PoolConfettiTest, ASeededShuffleRepeatsAndKeepsEveryCopy) {
  auto order = [this](int32_t seed) {
    // Seeded before the pool is built. The replay below draws straight after seeding, so it
    // matches only if building a pool takes nothing from this stream.
    runtime->Random().InitState(seed);
    PoolConfetti& pool = MakePool(6, "Shuffled");
    // Each copy is named after its starting index, so the joined names spell out the shuffled
    // order.
    for (size_t i = 0; i < pool.Pool().size(); ++i) pool.Pool()[i]->SetName(std::to_string(i));
    pool.Shuffle();
    std::string names;
    for (const auto& copy : pool.Pool()) names += copy->Name();
    return names;
  };
  const std::string first = order(7);
  EXPECT_EQ(order(7), first);
  // Sorting gives back 012345 only if no copy was lost or doubled.
  std::string sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "012345");

  // The draws are Range(0, n) for n = 6 down to 2, each swapping k with n - 1.
  engine::RandomStream replay;
  replay.InitState(7);
  std::string expected = "012345";
  for (int32_t n = 6; n > 1;) {
    const int32_t k = replay.Range(0, n);
    // n drops before the swap, so the first round draws k from 0 to 5 and swaps it with slot 5.
    // Slots from n upwards are then settled, and k equal to n leaves the order as it is.
    --n;
    std::swap(expected[k], expected[n]);
  }
  EXPECT_EQ(first, expected);
}

TEST_F(PoolConfettiTest, TheFirstLivePoolStaysTheInstanceUntilItIsDestroyed) {
  PoolConfetti& first = MakePool(1, "First");
  EXPECT_EQ(PoolConfetti::instance(), &first);
  PoolConfetti& second = MakePool(1, "Second");
  EXPECT_EQ(PoolConfetti::instance(), &first);
  engine::Object::Destroy(first.GetGameObject());
  Step();
  EXPECT_EQ(PoolConfetti::instance(), nullptr);  // cleared, not handed to the second
  // The slot is empty at this point, so a newly made pool claims it, although the second pool is
  // older and still alive.
  PoolConfetti& third = MakePool(1, "Third");
  EXPECT_EQ(PoolConfetti::instance(), &third);
  EXPECT_NE(PoolConfetti::instance(), &second);
}

// Scene events reach the pool through a transform event's response.
TEST_F(PoolConfettiTest, ATransformEventResponseFiresABurstAtThePoint) {
  PoolConfetti& pool = MakePool(2);
  sharedvars::ScriptableEventTransform channel("OnZoneUnlocked", "fx-1");
  engine::GameObject& listenerObject = engine::GameObject::Create("Listener");
  // Kept inactive until its event and response are filled in, so the listener is complete when it
  // is activated.
  listenerObject.SetActive(false);
  auto& listener = listenerObject.AddComponent<sharedvars::EventListenerTransform>();
  auto& response = listener.EventResponses().emplace_back();
  response.scriptableEvent = engine::AssetHandle(&channel);
  response.response +=
      engine::Action<engine::Transform*>(engine::Ref<PoolConfetti>(pool), &PoolConfetti::SpawnConffetti);
  listenerObject.SetActive(true);

  // No step follows: the response runs inside Raise, and the raised transform arrives as the
  // burst's point.
  channel.Raise(&Point({3, 0, -1}));
  EXPECT_EQ(Shown(pool), (std::vector<bool>{true, false}));
  EXPECT_EQ(pool.Pool()[0]->GetTransform().Position(), (engine::Vector3{3, 0, -1}));
}

}  // namespace
}  // namespace Kestrolane
