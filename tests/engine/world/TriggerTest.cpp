#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// Records "<owner> Enter|Stay|Exit <other>" for each trigger contact it gets.
class ContactProbe : public Behaviour {
 public:
  explicit ContactProbe(std::vector<std::string>& trace) : _trace(trace) {}

 protected:
  void OnTriggerEnter(Collider& other) override { Record("Enter", other); }
  void OnTriggerStay(Collider& other) override { Record("Stay", other); }
  void OnTriggerExit(Collider& other) override { Record("Exit", other); }

 private:
  void Record(const char* what, Collider& other) {
    _trace.push_back(Name() + " " + what + " " + other.Name());
  }
  std::vector<std::string>& _trace;
};

class TriggerTest : public testing::RuntimeTest {
 protected:
  // A static trigger box of size 2 at the origin and a unit sphere starting at x = `start`.
  TriggerTest() {
    zone.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<ContactProbe>(trace);
    mover.AddComponent<SphereCollider>().SetRadius(0.5f);
    mover.AddComponent<ContactProbe>(trace);
    mover.GetTransform().SetPosition({-3, 0, 0});
  }

  void MoveTo(float x) {
    mover.GetTransform().SetPosition({x, 0, 0});
    runtime.Step(kStep);
  }

  std::vector<std::string> Take() { return std::exchange(trace, {}); }

  std::vector<std::string> trace;
  GameObject& zone = GameObject::Create("Zone");
  GameObject& mover = GameObject::Create("Mover");
};

TEST_F(TriggerTest, MovingColliderGetsEnterStayOnceAStepAndExitOnBothSides) {
  MoveTo(-2.0f);
  EXPECT_TRUE(Take().empty());
  MoveTo(-1.5f);  // touching counts
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Enter Mover", "Mover Enter Zone"}));
  MoveTo(0.0f);
  MoveTo(1.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Stay Mover", "Mover Stay Zone", "Zone Stay Mover",
                                              "Mover Stay Zone"}));
  MoveTo(2.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Exit Mover", "Mover Exit Zone"}));
  MoveTo(3.0f);
  EXPECT_TRUE(Take().empty());
}

// Contacts come inside the physics step: after the physics-step hooks, before Update.
TEST_F(TriggerTest, ContactsArriveInThePhysicsStep) {
  class Order : public Behaviour {
   public:
    explicit Order(std::vector<std::string>& trace) : _trace(trace) {}

   protected:
    void FixedUpdate() override { _trace.push_back("FixedUpdate"); }
    void Update() override { _trace.push_back("Update"); }

   private:
    std::vector<std::string>& _trace;
  };
  mover.AddComponent<Order>(trace);
  runtime.Step(kStep);  // starts the probe
  mover.GetTransform().SetPosition({0, 0, 0});
  Take();
  runtime.Step(kStep);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"FixedUpdate", "Zone Enter Mover", "Mover Enter Zone", "Update"}));
}

TEST_F(TriggerTest, TwoMovingCollidersMeetWhileBothMove) {
  zone.GetTransform().SetPosition({3, 0, 0});
  for (int i = 0; i < 4; ++i) {
    zone.GetTransform().SetPosition(zone.GetTransform().Position() - Vector3{0.5f, 0, 0});
    MoveTo(-3.0f + static_cast<float>(i + 1));
  }
  // Per step: zone at 2.5, 2, 1.5, 1 and mover at -2, -1, 0, 1: they touch at the third step.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Enter Mover", "Mover Enter Zone", "Zone Stay Mover",
                                              "Mover Stay Zone"}));
}

TEST_F(TriggerTest, NothingBetweenTwoSolidColliders) {
  zone.GetComponent<BoxCollider>()->SetIsTrigger(false);
  MoveTo(0.0f);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisabledBehavioursStillGetContacts) {
  mover.GetComponent<ContactProbe>()->SetEnabled(false);
  MoveTo(0.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Enter Mover", "Mover Enter Zone"}));
}

// Switched off inside a trigger: no exit on either side, and an enter at the next step once back.
TEST_F(TriggerTest, DeactivatedOrDisabledInsideGetsNoExitAndEntersAgainWhenBack) {
  const std::vector<std::string> enter{"Zone Enter Mover", "Mover Enter Zone"};
  struct Case {
    const char* name;
    void (*off)(GameObject& mover);
    void (*on)(GameObject& mover);
  };
  const Case cases[] = {
      {"object", [](GameObject& m) { m.SetActive(false); }, [](GameObject& m) { m.SetActive(true); }},
      {"collider", [](GameObject& m) { m.GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject& m) { m.GetComponent<Collider>()->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveTo(0.0f);
    EXPECT_EQ(Take(), enter);
    c.off(mover);
    MoveTo(0.0f);
    MoveTo(5.0f);
    EXPECT_TRUE(Take().empty());
    MoveTo(0.0f);
    c.on(mover);
    EXPECT_TRUE(Take().empty());
    runtime.Step(kStep);
    EXPECT_EQ(Take(), enter);
    MoveTo(5.0f);
    Take();
  }
}

TEST_F(TriggerTest, DestroyedInsideGivesTheOtherSideNoExit) {
  MoveTo(0.0f);
  Take();
  Object::Destroy(mover);
  runtime.Step(kStep);  // marked: it hears nothing more, and is gone at the end of the frame
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Stay Mover"}));
  runtime.Step(kStep);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 1u);
}

// A child's collider goes with its marked parent: the child hears nothing more, the other side
// still hears it in that frame, as for a marked object of its own.
TEST_F(TriggerTest, TheChildOfAMarkedObjectGetsNoMoreContacts) {
  GameObject& kid = GameObject::Create("Kid");
  kid.GetTransform().SetParent(&mover.GetTransform());
  kid.GetTransform().SetLocalPosition({});
  kid.AddComponent<SphereCollider>().SetRadius(0.5f);
  kid.AddComponent<ContactProbe>(trace);
  mover.GetComponent<SphereCollider>()->SetEnabled(false);
  MoveTo(0.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Enter Kid", "Kid Enter Zone"}));
  Object::Destroy(mover);
  runtime.Step(kStep);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Stay Kid"}));
}

// A hook that deactivates the other side stops every further notice about it in that step.
TEST_F(TriggerTest, DeactivatedByAnEnterHookGetsNothingMore) {
  class Deactivator : public Behaviour {
   protected:
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
  };
  zone.AddComponent<Deactivator>();
  MoveTo(0.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone Enter Mover"}));
  runtime.Step(kStep);
  EXPECT_TRUE(Take().empty());
}

// Each component gets the hooks its type overrides, wherever in its classes the override is.
TEST_F(TriggerTest, HooksOverriddenByABaseClassOrOnlyInPartArrive) {
  class StayCounter : public Behaviour {
   public:
    int stays = 0;

   protected:
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  };
  class InheritedCounter : public StayCounter {};
  StayCounter& own = zone.AddComponent<StayCounter>();
  InheritedCounter& inherited = zone.AddComponent<InheritedCounter>();
  MoveTo(0.0f);
  MoveTo(0.5f);
  MoveTo(1.0f);
  EXPECT_EQ(own.stays, 2);
  EXPECT_EQ(inherited.stays, 2);
  EXPECT_EQ(Take().size(), 6u);  // the probes' enter and two stays on both sides
}

TEST_F(TriggerTest, CollidersOfOneObjectNeverPair) {
  mover.AddComponent<BoxCollider>().SetIsTrigger(true);
  mover.GetTransform().SetPosition({10, 0, 0});
  runtime.Step(kStep);
  EXPECT_TRUE(Take().empty());
}

// Records "<owner> Enter|Stay|Exit <other>" for each collision contact it gets.
class CollisionProbe : public Behaviour {
 public:
  explicit CollisionProbe(std::vector<std::string>& trace) : _trace(trace) {}

 protected:
  void OnCollisionEnter(Collider& other) override { _trace.push_back(Name() + " Enter " + other.Name()); }
  void OnCollisionStay(Collider&) override { ++stays; }
  void OnCollisionExit(Collider& other) override { _trace.push_back(Name() + " Exit " + other.Name()); }
  void OnTriggerEnter(Collider& other) override { _trace.push_back(Name() + " Trigger " + other.Name()); }

 public:
  int stays = 0;

 private:
  std::vector<std::string>& _trace;
};

TEST(CollisionTest, AFallingBodyThroughASolidBoxGetsOneEnterAndOneExitAndStaticSolidsNothing) {
  Runtime runtime;
  std::vector<std::string> trace;
  GameObject& slab = GameObject::Create("Slab");
  slab.GetTransform().SetPosition({0, 5, 0});
  slab.AddComponent<BoxCollider>().SetSize({4, 0.5f, 4});
  slab.AddComponent<CollisionProbe>(trace);
  GameObject& wall = GameObject::Create("Wall");  // a second static solid touching the slab
  wall.GetTransform().SetPosition({2, 5, 0});
  wall.AddComponent<BoxCollider>().SetSize({1, 3, 1});
  wall.AddComponent<CollisionProbe>(trace);
  GameObject& ball = GameObject::Create("Ball");
  ball.GetTransform().SetPosition({0, 8, 0});
  ball.AddComponent<SphereCollider>().SetRadius(0.25f);
  ball.AddComponent<CollisionProbe>(trace);
  ball.AddComponent<Rigidbody>();
  for (int i = 0; i < 150; ++i) runtime.Step(kStep);
  EXPECT_EQ(trace, (std::vector<std::string>{"Slab Enter Ball", "Ball Enter Slab", "Slab Exit Ball",
                                             "Ball Exit Slab"}));
  EXPECT_GT(ball.GetComponent<CollisionProbe>()->stays, 0) << "it passes through: notices only";
  EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace engine
