/*
 * Checks that looking a component up by class, base class or interface gives the pointer a C++
 * cast would give, in component order on one object and in pre-order over a hierarchy. The types
 * differ mainly in where IStation sits inside them, so a lookup that used an object's address
 * without adjusting it would fail here. Kinds reduces a result list to numbers, so a test can
 * state both the members and their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct IStation {
  virtual ~IStation() = default;
  virtual int Kind() const = 0;
};
// Behaviour comes first, so the IStation part lies at an offset and a lookup by interface has to
// move the pointer.
struct Station : Behaviour, IStation {
  explicit Station(int kind) : kind(kind) {}
  int Kind() const override { return kind; }
  int kind;
};
// Overrides nothing, so it is found by Shelf, by its base Station and by IStation alike.
struct Shelf : Station {
  using Station::Station;
};
struct Marker : Behaviour {};
// The interface comes first, so it sits before the component part of the object.
struct Front : IStation, Behaviour {
  int Kind() const override { return 6; }
};
// Holds IStation twice, so neither is the one a lookup could give.
struct Left : IStation {
  int Kind() const override { return 7; }
};
struct Right : IStation {
  int Kind() const override { return 8; }
};
struct Twice : Behaviour, Left, Right {};

class Lookup : public testing::RuntimeTest {};

std::vector<int> Kinds(const std::vector<IStation*>& stations) {
  std::vector<int> kinds;
  for (const IStation* station : stations) kinds.push_back(station->Kind());
  return kinds;
}

TEST_F(Lookup, ByBaseOrInterfaceInComponentOrderAndChildrenInPreOrder) {
  GameObject& zone = GameObject::Create("zone");
  zone.AddComponent<Marker>();
  zone.AddComponent<Shelf>(1);
  zone.AddComponent<Station>(2);
  GameObject& a = GameObject::Create("a");
  GameObject& a1 = GameObject::Create("a1");
  GameObject& b = GameObject::Create("b");
  a.GetTransform().SetParent(&zone.GetTransform());
  a1.GetTransform().SetParent(&a.GetTransform());
  b.GetTransform().SetParent(&zone.GetTransform());
  // Components are added in the order 3, 4, 5, but pre-order visits a, a1, b, so the expected 5,
  // 3, 4 can only come from the hierarchy.
  a1.AddComponent<Station>(3);
  b.AddComponent<Shelf>(4);
  a.AddComponent<Station>(5);
  a1.SetActive(false);

  EXPECT_EQ(zone.GetComponent<IStation>()->Kind(), 1);
  EXPECT_THAT(Kinds(zone.GetComponents<IStation>()), ElementsAre(1, 2));
  EXPECT_THAT(Kinds(zone.GetComponentsInChildren<IStation>()), ElementsAre(1, 2, 5, 4));
  EXPECT_THAT(Kinds(zone.GetComponentsInChildren<IStation>(true)), ElementsAre(1, 2, 5, 3, 4));
  EXPECT_EQ(a.GetComponentInChildren<Shelf>(), nullptr);
  EXPECT_EQ(a1.GetComponentInParent<Shelf>(true)->Kind(), 1);
  // The inactive a1 is passed over together with its own Station 3, so the answer is Station 5 on
  // its parent.
  EXPECT_EQ(a1.GetComponentInParent<Station>(), a.GetComponent<Station>());
  EXPECT_THAT(Kinds(b.GetComponentsInParent<IStation>()), ElementsAre(4, 1, 2));
}

TEST_F(Lookup, LookupsAgreeWithACastForEveryLayoutAndStayRightWhenAsked) {
  GameObject& object = GameObject::Create("object");
  object.AddComponent<Twice>();
  Front& front = object.AddComponent<Front>();
  Shelf& shelf = object.AddComponent<Shelf>(1);
  GameObject& other = GameObject::Create("other");
  Marker& marker = other.AddComponent<Marker>();
  Front& secondFront = other.AddComponent<Front>();
  // Asked twice: the second answer comes from what the first one learnt about each type.
  for (int round = 0; round < 2; ++round) {
    // Twice was added first but has no single IStation to give, so Front, the next component, is
    // the first match.
    EXPECT_EQ(object.GetComponent<IStation>(), static_cast<IStation*>(&front));
    EXPECT_THAT(Kinds(object.GetComponents<IStation>()), ElementsAre(6, 1));
    EXPECT_EQ(object.GetComponent<Left>()->Kind(), 7);
    EXPECT_EQ(object.GetComponent<Right>()->Kind(), 8);
    EXPECT_EQ(object.GetComponent<Station>(), &shelf);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(other.GetComponent<Behaviour>(), &marker);
    EXPECT_EQ(other.GetComponent<Front>(), &secondFront);
    EXPECT_EQ(other.GetComponent<IStation>(), static_cast<IStation*>(&secondFront));
  }
}

TEST_F(Lookup, FindByTagSkipsInactiveObjects) {
  GameObject& hidden = GameObject::Create("hidden");
  hidden.SetTag("Player");
  hidden.SetActive(false);
  GameObject& player = GameObject::Create("player");
  player.SetTag("Player");
  // Both objects carry the tag, so the active state alone decides.
  EXPECT_EQ(GameObject::FindWithTag("Player"), &player);
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Player"), ElementsAre(&player));
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
}

}  // namespace
}  // namespace engine
