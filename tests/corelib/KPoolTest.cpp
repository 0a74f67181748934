/*
 * Exercises pools that create instances from templates, lend them out by template name and take
 * them back for reuse. The fixture writes two small templates into a temporary content folder,
 * starts a runtime over it and adds the KSystem that pumps frames. MakePool declares the pools,
 * after which the tests work through KPool's static functions. Counters on the Bill component show
 * which calls reached an instance, and Ref handles that turn false show which objects were
 * destroyed.
 */
#include "CoreLib/Runtime/System/KPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CoreLib/Runtime/Core/TypeNames.h"
#include "CoreLib/Runtime/System/IKPoolHandler.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;

// A pooled bill that counts how often it is taken and given back.
class Bill : public engine::Behaviour, public IKPoolHandler {
 public:
  int32_t gets = 0;
  int32_t returns = 0;
  void OnGet() override { ++gets; }
  void OnReturn() override { ++returns; }
  // No fields to load, in line with the empty "fields" object in the template.
  template <class V>
  void VisitFields(V&) {}
};

// A second component on the same instance, without the pool handler interface. It lets the typed
// Get and Return be tried with a type other than Bill.
class Coin : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}
};

// A runtime with a frame pump, reading the templates "Bill" (Bill and Coin components) and "Hand"
// (none) from a fresh content folder.
class KPoolTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration: _root first, because the runtime's
  // options need it, and log before the body adds it as a sink. The folder itself appears with the
  // first Write.
  KPoolTest() : _root(MakeRoot()), runtime(Options(_root)) {
    runtime.GetLog().AddSink(log);
    engine::ComponentTypes::Register<Bill>("Bill");
    engine::ComponentTypes::Register<Coin>("Coin");
    Write("Bill", R"({"objects": [{"id": 1, "name": "Bill", "components": [
                      {"id": 2, "type": "Bill", "fields": {}}, {"id": 3, "type": "Coin", "fields": {}}]}]})");
    Write("Hand", R"({"objects": [{"id": 1, "name": "Hand"}]})");
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  }
  ~KPoolTest() override {
    // log is declared after runtime and therefore destroyed before it. Taking the sink off here
    // keeps the runtime from writing to a dead object while it shuts down.
    runtime.GetLog().RemoveSink(log);
    std::filesystem::remove_all(_root);
  }

  std::shared_ptr<const engine::Template> Template(const std::string& name) {
    return engine::Resources::Load<engine::Template>("templates/" + name);
  }

  // A KPool on a new object, declaring the templates under one policy.
  KPool& MakePool(const std::vector<std::string>& templates, KPoolPolicy policy = {}) {
    engine::GameObject& object = engine::GameObject::Create("Pools");
    // The object stays inactive until the pool has its list, so that activation finds the
    // templates already set.
    object.SetActive(false);
    KPool& pool = object.AddComponent<KPool>();
    KPoolPrefab prefab{std::move(policy), {}};
    for (const std::string& name : templates) prefab.prefabs.push_back(Template(name));
    pool.SetPrefabPool({prefab});
    object.SetActive(true);
    return pool;
  }

  std::vector<std::string> Warnings() const { return log.Messages(engine::LogLevel::Warning); }

  std::filesystem::path _root;
  engine::Runtime runtime;
  engine::CaptureLogSink log;

 private:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(_root / "templates");
    std::ofstream(_root / "templates" / (name + ".template.json")) << text;
  }
  static std::filesystem::path MakeRoot() {
    static int made = 0;
    // The process id separates test processes and the counter separates fixtures within one
    // process, which gives names ending in -1, -2 and so on.
    auto path = std::filesystem::temp_directory_path() /
                ("corelib-pool-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path);
    return path;
  }
  static engine::RuntimeOptions Options(const std::filesystem::path& root) {
    engine::RuntimeOptions options;
    options.contentPath = root;
    return options;
  }
};

TEST_F(KPoolTest, ATemplateNamePooledTwiceMakesOnePool) {
  MakePool({"Bill", "Bill"});
  EXPECT_THAT(Warnings(), ElementsAre("PoolId existed: Bill"));
  // The duplicate costs a warning, but the pool made for the first mention stays usable.
  EXPECT_NE(KPool::Get("Bill"), nullptr);
  EXPECT_EQ(KPool::Get("Missing"), nullptr);
  EXPECT_EQ(KPool::Get<Bill>("Missing"), nullptr);
}

TEST_F(KPoolTest, PrewarmStaysWithinItsRealTimeBudgetPerFrame) {
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  // An instance now costs 5 ms. After two, 10 ms is still below 1/90 s (about 11.1 ms); after
  // three, 15 ms is above it.
  runtime.GetTime().SetInstantiationCost(0.005);
  // The pool is to hold 20 instances: six frames of three make 18, the seventh frame adds the last
  // two and the eighth adds none.
  MakePool({"Hand"}, KPoolPolicy{true, true, holder, 20});
  std::vector<size_t> made;
  for (int frame = 0; frame < 8; ++frame) {
    runtime.Step();
    made.push_back(holder.GetTransform().ChildCount());
  }
  // The third instance of a frame passes the 1/90 s budget and ends the frame's share.
  EXPECT_THAT(made, ElementsAre(3, 6, 9, 12, 15, 18, 20, 20));
  // Prewarmed instances wait under the holder and inactive, just like returned ones.
  for (size_t i = 0; i < holder.GetTransform().ChildCount(); ++i)
    EXPECT_FALSE(holder.GetTransform().GetChild(i).GetGameObject().ActiveSelf());
}

TEST_F(KPoolTest, FreeInstancesAreReusedFirstInFirstOutAndReturnedOnce) {
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  engine::GameObject& pile = engine::GameObject::Create("Pile");
  MakePool({"Bill"}, KPoolPolicy{true, true, holder, 0});
  engine::GameObject* first = KPool::Get("Bill", &pile.GetTransform());
  // The first instance is still out, so the pool has to make another one.
  engine::GameObject* second = KPool::Get("Bill");
  ASSERT_NE(first, second);
  EXPECT_EQ(first->GetTransform().Parent(), &pile.GetTransform());
  EXPECT_EQ(second->GetTransform().Parent(), nullptr);  // the scene root
  EXPECT_EQ(first->GetComponent<Bill>()->gets, 1);

  EXPECT_TRUE(KPool::Return(first));
  EXPECT_FALSE(KPool::Return(first));
  // An instance can be returned through one of its components, even one that is no pool handler.
  EXPECT_TRUE(KPool::Return(second->GetComponent<Coin>()));
  EXPECT_EQ(first->GetTransform().Parent(), &holder.GetTransform());
  EXPECT_FALSE(first->ActiveSelf());
  // Return was called twice on this instance, but the refused second call did not reach OnReturn.
  EXPECT_EQ(first->GetComponent<Bill>()->returns, 1);

  // The first was returned before the second and comes out before it; a pool that reused the
  // latest return would give the second here.
  EXPECT_EQ(KPool::Get("Bill"), first);
  EXPECT_EQ(KPool::Get("Bill"), second);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(KPool::Return(&holder));  // not pooled
}

TEST_F(KPoolTest, AFreeInstanceDestroyedWhileItWaitsIsNeverHandedOut) {
  MakePool({"Bill"});
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  const engine::Ref<engine::GameObject> first = KPool::Get("Bill");
  KPool::Return(first);
  engine::Object::Destroy(first.Get());
  runtime.Step();
  ASSERT_FALSE(first);
  const engine::Ref<engine::GameObject> next = KPool::Get("Bill");
  EXPECT_TRUE(next);
  EXPECT_NE(next, first);
}

TEST_F(KPoolTest, TheTypedGetRemembersTheFirstTypeAskedFor) {
  MakePool({"Bill", "Hand"});
  Bill* bill = KPool::Get<Bill>("Bill");
  ASSERT_NE(bill, nullptr);
  // The pointer stays usable after the return, because the instance just waits in the pool and is
  // not destroyed.
  KPool::Return(bill);
  Coin* coin = KPool::Get<Coin>("Bill");
  ASSERT_NE(coin, nullptr);
  // The one free instance was reused, although this time it was asked for by another component
  // type.
  EXPECT_EQ(&coin->GetGameObject(), &bill->GetGameObject());
  EXPECT_THAT(Warnings(), ElementsAre("GetComponent with different types will not have cache benefit " +
                                      FullTypeName(typeid(Coin)) + " | " + FullTypeName(typeid(Bill))));

  EXPECT_EQ(KPool::Get<Coin>("Hand"), nullptr);  // taken all the same
  engine::Scene& scene = runtime.Scenes().ActiveScene();
  // The typed Get gave null, so the instance it took has to be found another way. Taken without a
  // parent, it sits at the scene root as the newest object, hence the last root. That Return
  // accepts it shows that the pool counts it as taken.
  engine::GameObject& hand = scene.Root(scene.RootCount() - 1).GetGameObject();
  EXPECT_EQ(hand.Name(), "Hand");
  EXPECT_TRUE(KPool::Return(&hand));
}

TEST_F(KPoolTest, DestroyingTheDeclaringPoolDestroysFreeAndTakenInstances) {
  KPool& pools = MakePool({"Bill"});
  const engine::Ref<engine::GameObject> taken = KPool::Get("Bill");
  const engine::Ref<engine::GameObject> free = KPool::Get("Bill");
  KPool::Return(free);
  // Destroys the KPool component, not the object that carries it. One instance is out and one is
  // free at this moment, and both have to go.
  engine::Object::Destroy(pools);
  runtime.Step();
  EXPECT_FALSE(taken);
  EXPECT_FALSE(free);
  // Returning a handle whose object is gone is refused with false, and the template name no longer
  // leads to a pool.
  EXPECT_FALSE(KPool::Return(taken));
  EXPECT_EQ(KPool::Get("Bill"), nullptr);
}

TEST_F(KPoolTest, AStoreLoadFreesTheTemplateNamesForTheNextStore) {
  runtime.Scenes().AddToBuildList("Store1", "scenes/Store1");
  runtime.Scenes().AddToBuildList("Store2", "scenes/Store2");
  // Both stores declare the same template name. If the first store's name were still registered
  // when the second is built, the duplicate warning would show up in the log.
  for (const char* path : {"scenes/Store1", "scenes/Store2"})
    runtime.Scenes().Builders().Register(path, [this] { MakePool({"Bill"}); });
  runtime.Scenes().LoadScene("Store1");
  runtime.Step();
  // Left out of the pool on purpose, so the change of store has to destroy a taken instance too.
  const engine::Ref<engine::GameObject> bill = KPool::Get("Bill");
  runtime.Scenes().LoadScene("Store2");
  runtime.Step();
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FALSE(bill);
  EXPECT_NE(KPool::Get("Bill"), nullptr);
}

}  // namespace
}  // namespace vn::corelib
