/*
 * Steps a whole game runtime from the boot scene into the store and checks two things a player
 * sees there: confetti answering a raised event, and the entrance gate moving around a customer.
 * The fixture registers the component types and applies the development setting before anything is
 * loaded, then OpenStore steps frames until the store's singletons are up. The tests look up live
 * objects of the loaded scene instead of building their own. A log sink listens from the start,
 * and each test ends by turning the errors it caught into failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Client/Client.h"
#include "game/Door/StoreGate.h"
#include "game/Effects/PoolConfetti.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"
#include "packages/sharedvars/ScriptableEventTransform.h"
#include "packages/sharedvars/SharedAssetFile.h"

namespace Kestrolane {
namespace {

// The first store under content/, reached from the boot scene as the game reaches it, in a
// development build (whose open-all command buys every zone).
class FirstStoreFeedbackTest : public ::testing::Test {
 protected:
  // The sink is attached here and not in OpenStore, so errors logged while the scenes load also
  // reach ExpectNoErrors.
  FirstStoreFeedbackTest() : runtime(Options()) {
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    vn::corelib::RegisterCoreLibComponents();
    Velmorant::Util::RegisterFrameworkComponents();
    Velmorant::Core::RegisterAppServicesComponents();
    packages::RegisterPackageComponents();
    RegisterGameComponents();
    runtime.GetLog().AddSink(log);
    Velmorant::BuildTools::BuildSetting dev;
    dev._dev = true;
    Velmorant::BuildTools::BuildSetting::Apply(dev);
  }
  // Members are destroyed in reverse order, log before runtime, so the sink has to be detached
  // here, while both still exist.
  ~FirstStoreFeedbackTest() override { runtime.GetLog().RemoveSink(log); }

  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    return options;
  }

  // Through the boot and loading scenes into the store, until its zones are initialised.
  void OpenStore() {
    ASSERT_TRUE(engine::ContentScenes::Install());
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    using Systems::Bootstrap;
    // The wait ends after 60 × 90 = 5400 steps even when the store never comes up; the loop itself
    // reports nothing, so the two assertions after it tell a timeout from success. Bootstrap is
    // checked for null again on each step because it appears only part of the way through.
    for (int i = 0; i < 60 * 90 && !(Bootstrap::Instance() != nullptr &&
                                     Bootstrap::Instance()->CacheCount() > 0 && Game::instance() != nullptr);
         ++i)
      runtime.Step();
    ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Store0");
    ASSERT_NE(Bootstrap::Instance(), nullptr);
  }

  template <class T>
  static T* First() {
    // Searches root by root in scene order and returns the first hit, or null when no root holds a
    // T, so callers check the result.
    const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
      if (T* found = scene.Root(i).GetGameObject().GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
  }

  void ExpectNoErrors() const {
    // ADD_FAILURE does not stop the test, so every captured error is listed and not just the
    // first.
    for (const std::string& m : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
  }

  engine::Runtime runtime;
  engine::CaptureLogSink log;
};

// The store's confetti pool answers its burst event through the scene's transform listener.
TEST_F(FirstStoreFeedbackTest, TheBurstEventShowsConfettiFromTheStoresPool) {
  OpenStore();
  PoolConfetti* pool = PoolConfetti::instance();
  ASSERT_NE(pool, nullptr);
  ASSERT_GT(pool->PoolCount(), 0);
  const auto file = engine::Resources::Load<sharedvars::SharedAssetFile>("assets/SO_ConfettiBurst");
  ASSERT_NE(file, nullptr);
  // The cast gives null when the asset is of another type, which the next assertion catches.
  auto* burst = dynamic_cast<sharedvars::ScriptableEventTransform*>(file->asset);
  ASSERT_NE(burst, nullptr);

  engine::GameObject& point = engine::GameObject::Create("BurstPoint");
  // A point away from the origin, so that confetti left at a default position cannot pass the
  // position check.
  point.GetTransform().SetPosition({2, 0, -3});
  burst->Raise(&point.GetTransform());
  // No frame runs between Raise and these checks: the listener has to show and place the confetti
  // within the Raise call itself.
  engine::GameObject* shown = pool->GetFirstObject();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_EQ(shown->GetTransform().Position(), (engine::Vector3{2, 0, -3}));
  for (int i = 0; i < 100; ++i) runtime.Step();  // past the burst's second
  EXPECT_FALSE(shown->ActiveSelf());
  ExpectNoErrors();
}

// However the customer finds its way, it comes in through the entrance from the spawn point
// outside: the panels slide open while it passes and shut behind it.
TEST_F(FirstStoreFeedbackTest, ACustomerWalkingInOpensTheEntranceAndClosesItBehindIt) {
  // Set before OpenStore, so the value is already there when the store's components start.
  runtime.Preferences().SetInt(std::string(Constants::FillGoodFirst) + "0", 1);
  OpenStore();
  Systems::Bootstrap::Instance()->CheatOpenZone();  // shelves for the customers to come for

  StoreGate* entrance = First<StoreGate>();
  ASSERT_NE(entrance, nullptr);
  ASSERT_TRUE(entrance->gateLeft && entrance->gateRight);
  const engine::Transform& left = entrance->gateLeft->GetTransform();
  const engine::Transform& right = entrance->gateRight->GetTransform();
  // posDoor1 and posDoor2 are not points but pairs of local x values for one panel each: x is the
  // open place and y the shut one.
  ASSERT_FLOAT_EQ(left.LocalPosition().x, entrance->posDoor1.y);  // shut at the start
  // Customers walk towards greater z, so a smaller z than this is outside and a greater one is
  // inside.
  const float doorZ = entrance->GetTransform().Position().z;

  ClientSpawner* spawner = Game::instance()->ClientSpawner();
  ASSERT_NE(spawner, nullptr);
  engine::Ref<Client> customer;
  for (int i = 0; i < 60 * 90 && !customer; ++i) {
    runtime.Step();
    if (!spawner->Clients().empty()) customer = spawner->Clients().front();
  }
  ASSERT_TRUE(customer) << "no customer came within a minute";
  ASSERT_LT(customer->GetTransform().Position().z, doorZ) << "it starts outside";

  bool opened = false;
  // Stops 3 units past the door, after 30 × 90 = 2700 steps, or when the customer is gone; the
  // assertions below tell these endings apart.
  for (int i = 0; i < 30 * 90 && customer && customer->GetTransform().Position().z < doorZ + 3.0f; ++i) {
    runtime.Step();
    // Latches once both panels stand exactly at their open places in the same frame. A gate that
    // opens only part of the way does not count.
    opened = opened || (left.LocalPosition().x == entrance->posDoor1.x &&
                        right.LocalPosition().x == entrance->posDoor2.x);
  }
  ASSERT_TRUE(customer);
  EXPECT_GE(customer->GetTransform().Position().z, doorZ + 3.0f) << "it walked in";
  EXPECT_TRUE(opened);
  for (int i = 0; i < 90; ++i) runtime.Step();  // the half-second slide back, with a margin
  EXPECT_FLOAT_EQ(left.LocalPosition().x, entrance->posDoor1.y);
  EXPECT_FLOAT_EQ(right.LocalPosition().x, entrance->posDoor2.y);
  ExpectNoErrors();
}

}  // namespace
}  // namespace Kestrolane
