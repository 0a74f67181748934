/*
 * Checks object pools, asset caches, the template registry and a change-tracking value. The
 * generic pool is driven through a subclass that records each hook as a short string, so tests can
 * compare exact sequences of creation, return and destruction. The object pool and cache tests use
 * real content files and count load and unload effects on the shared resource system. Capacity,
 * item count and storage size are separate numbers in these pools, and several tests change one
 * while checking that another stays put.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/TextAsset.h"
#include "framework/Util/BufferedValue.h"
#include "framework/Util/CachedAsset.h"
#include "framework/Util/ObjectPool.h"
#include "framework/Util/PoolBase.h"
#include "framework/Util/PrefabLoader.h"
#include "framework/Util/SimpleResourcePool.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::PoolBase;

// The id is the order of creation, which makes the recorded hooks readable as a history.
struct Item {
  int id;
};
using Handle = std::shared_ptr<Item>;

// A pool that records its hooks as "<hook><id>".
class TracedPool : public PoolBase<Handle> {
 public:
  // Filling happens here and not in the base constructor, because virtual calls made during base
  // construction would not reach the overrides, and the trace reference would not yet be set. The
  // terminator writes "end", separately from the "term" hook.
  TracedPool(std::vector<std::string>& trace, int32_t capacity)
      : PoolBase(Handle(), Generator(trace),
                 [&trace](const Handle& item) { trace.push_back("end" + Id(item)); }),
        _trace(trace) {
    Fill(capacity);
  }

 protected:
  void OnGenerate(const Handle& item) override { _trace.push_back("gen" + Id(item)); }
  void OnReturn(const Handle& item) override { _trace.push_back("ret" + Id(item)); }
  void OnTerminate(const Handle& item) override { _trace.push_back("term" + Id(item)); }

 private:
  static std::string Id(const Handle& item) { return std::to_string(item->id); }
  static Generator Generator(std::vector<std::string>& trace) {
    // The counter lives inside the closure and is raised before use, so ids start at 1 and run on
    // for the life of the pool.
    return [&trace, next = 0](const Handle&) mutable {
      (void)trace;
      return std::make_shared<Item>(Item{++next});
    };
  }
  // A reference, so the vector must outlive the pool; in the tests it is a fixture member and the
  // pool is a local.
  std::vector<std::string>& _trace;
};

class PoolBaseTest : public engine::testing::RuntimeTest {
 protected:
  std::vector<std::string> trace;
};

// Sizes are powers of two from 4 upwards, so 5 needs 8. Above 2^30 the next power does not fit in
// 32 signed bits, and the limit 2147483591 is used.
TEST_F(PoolBaseTest, StorageSizeTable) {
  for (auto [count, size] : {std::pair{0, 4},
                             {4, 4},
                             {5, 8},
                             {8, 8},
                             {9, 16},
                             {1073741824, 1073741824},
                             {1073741825, 2147483591},
                             {2147483591, 2147483591}}) {
    EXPECT_EQ(PoolBase<Handle>::GetOptimalCapacity(count), size) << count;
  }
}

TEST_F(PoolBaseTest, GetsAndReturnsLastInFirstOut) {
  TracedPool pool(trace, 0);
  // With a capacity of 0 and no leave to grow, nothing can be handed out; passing true raises the
  // capacity by one.
  EXPECT_EQ(pool.Get(false), nullptr);
  const Handle a = pool.Get(true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(pool.Capacity(), 1);
  EXPECT_EQ(trace, std::vector<std::string>{"gen1"});  // made by Get: no return event
  const Handle b = pool.Get(true);
  pool.Return(a);
  pool.Return(b);
  // The item returned last comes out first, so b precedes a.
  EXPECT_EQ(pool.Get(false), b);
  EXPECT_EQ(pool.Get(false), a);

  pool.Return(a);
  // The repeated, empty, foreign and wrongly typed returns must all be ignored. What remains is b
  // handed out and a waiting inside, hence one of each.
  pool.Return(a);  // twice
  pool.Return(Handle());
  pool.Return(std::make_shared<Item>(Item{9}));  // foreign
  static_cast<Velmorant::Util::IPoolBase&>(pool).Return(
      Velmorant::Util::PoolItem(std::string("not a handle")));
  EXPECT_EQ(pool.ActiveCount(), 1);
  EXPECT_EQ(pool.InactiveCount(), 1);
  EXPECT_TRUE(pool.Contains(a));
}

TEST_F(PoolBaseTest, PrepareFillsWholeOrNotAtAll) {
  TracedPool pool(trace, 3);
  pool.Get(false);
  pool.Get(false);
  pool.Get(false);
  // Five waiting items are wanted, but the three existing ones are handed out and fill the
  // capacity. Without leave to grow the pool adds none, not even a part.
  pool.Prepare(5, false);
  EXPECT_EQ(pool.Count(), 3);
  pool.Prepare(5, true);
  // Growth counts the items in use: 3 handed out plus 5 waiting is 8. The storage for the 5
  // waiting ones is also 8, by rounding up to a power of two.
  EXPECT_EQ(pool.Capacity(), 8);
  EXPECT_EQ(pool.InactiveCount(), 5);
  EXPECT_EQ(pool.InactiveStorage(), 8u);
}

TEST_F(PoolBaseTest, ResizeTerminatesTheSurplusAtTheListsEnd) {
  TracedPool pool(trace, 10);
  std::vector<Handle> out;
  // Ten items are created and the last come out first, leaving 1 to 7 inside.
  for (int i = 0; i < 3; ++i) out.push_back(pool.Get(false));  // takes 10, 9, 8
  trace.clear();
  // Three items are in use, so a capacity of 5 leaves room for two waiting ones. Items 1 and 2
  // stay, and 3 to 7 end in list order, each with its hook before the terminator.
  pool.Resize(5, false);
  EXPECT_EQ(trace, (std::vector<std::string>{"term3", "end3", "term4", "end4", "term5", "end5", "term6",
                                             "end6", "term7", "end7"}));
  EXPECT_EQ(pool.Capacity(), 5);
  EXPECT_EQ(pool.InactiveCount(), 2);
  // Three items are still handed out, so shrinking to 2 is refused and the capacity is kept.
  pool.Resize(2, false);  // below the handed-out count
  EXPECT_EQ(pool.Capacity(), 5);
  pool.Resize(20, true);
  EXPECT_EQ(pool.Capacity(), 20);
  // Raising the capacity creates no items; there are still 3 in use and 2 waiting.
  EXPECT_EQ(pool.Count(), 5);
  EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);
  // One above the limit is logged, whereas a negative size throws.
  pool.Resize(2147483592, false);
  EXPECT_EQ(log.Messages().back(), "Resize : capacity greater than Limit(2147483592/2147483591)");

  trace.clear();
  // An item still in use is returned first and then ended, so the return hook leads the sequence.
  pool.Terminate(out[0]);
  EXPECT_EQ(trace, (std::vector<std::string>{"ret10", "term10", "end10"}));
  // Clearing forgets the handed-out items too but keeps the capacity, so the next Get may create
  // an item without growing.
  pool.Clear(false);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Capacity(), 20);
  EXPECT_NE(pool.Get(false), nullptr);
}

TEST_F(PoolBaseTest, MissingGeneratorOrTerminatorAndChangedWalks) {
  auto end = [](const Handle&) {};
  try {
    PoolBase<Handle> pool(nullptr, nullptr, end, 1);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "PoolBase : generator is null");
  }
  // This constructor takes the capacity itself and fills the pool, so there is an item for the
  // walk to find.
  PoolBase<Handle> pool(
      nullptr, [](const Handle&) { return std::make_shared<Item>(); }, end, 2);
  auto walk = pool.GetInactives();
  EXPECT_TRUE(walk.MoveNext());
  // Taking an item changes the list under the walk, and from then on both advancing and resetting
  // throw.
  pool.Get(false);
  EXPECT_THROW(walk.MoveNext(), std::logic_error);
  EXPECT_THROW(walk.Reset(), std::logic_error);
}

class ObjectPoolTest : public engine::testing::ContentTest {};

// Copies hang under the given parent, stay inactive and carry the plain template name.
TEST_F(ObjectPoolTest, CopiesAreDeactivatedAndNamedLikeTheTemplate) {
  Write("pool/Crate.template.json", R"({"objects": [{"name": "Crate", "components": [{"type": "Stock"}]}]})");
  engine::GameObject& shelf = engine::GameObject::Create("shelf");
  Velmorant::Util::ObjectPool<engine::testing::Stock> pool(
      engine::Resources::Load<engine::Template>("pool/Crate"), &shelf.GetTransform(), 3);
  ASSERT_EQ(pool.InactiveCount(), 3);
  ASSERT_EQ(shelf.GetTransform().ChildCount(), 3u);
  for (const auto& copy : pool.CloneInactives()) {
    EXPECT_EQ(copy->Name(), "Crate");
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
  }
  const auto taken = pool.Get(false);
  EXPECT_FALSE(taken->GetGameObject().ActiveSelf());  // the caller activates
  pool.Terminate(taken);
  // The frame completes the destruction; afterwards the handle tests false and the parent has lost
  // one of its three children.
  runtime.Step();
  EXPECT_FALSE(taken);
  EXPECT_EQ(shelf.GetTransform().ChildCount(), 2u);
}

TEST_F(ObjectPoolTest, CachesAndTheTemplateRegistry) {
  Write("text/a.txt", "A");
  // The constructor argument is put in front of each name, so "b" is looked up as text/b, as the
  // log message shows.
  Velmorant::Util::CachedAsset<engine::TextAsset> cache("text");
  EXPECT_EQ(cache.Get(""), nullptr);
  EXPECT_EQ(cache.Get("b"), nullptr);
  Write("text/b.txt", "B");
  EXPECT_NE(cache.Get("b"), nullptr);  // a miss is tried again
  EXPECT_NE(cache.Get("a"), nullptr);
  EXPECT_TRUE(cache.IsCached("a"));
  EXPECT_TRUE(cache.Remove("a"));
  EXPECT_FALSE(cache.Remove(""));
  // Remove unloaded one asset and Clear unloads the other, which makes two.
  cache.Clear();
  EXPECT_EQ(engine::Resources::Current().UnloadCalls(), 2);
  EXPECT_EQ(engine::Resources::Current().UnloadUnusedCalls(), 1);
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"Get : 가 Empty 입니다.", "Get : text/b는 존재하지 않는 Asset 입니다.",
                                      "Remove : path가 Empty 입니다."}));

  // Without a root the name is the complete path.
  Velmorant::Util::CachedAsset<engine::Template> templates;
  Write("t/Box.template.json", R"({"objects": [{"name": "Box"}]})");
  templates.Get("t/Box");
  templates.Clear();
  EXPECT_EQ(engine::Resources::Current().UnloadCalls(), 2);  // templates are not unloaded one by one

  EXPECT_EQ(Velmorant::Util::SimpleResourcePool<engine::TextAsset>::GetResource("text/a")->Text(), "A");
  log.Clear();
  EXPECT_EQ(Velmorant::Util::SimpleResourcePool<engine::TextAsset>::GetResource("text/none"), nullptr);
  EXPECT_EQ(log.Messages().back(),
            "[SimpleResourcePool<TextAsset>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: "
            "text/none");

  auto& loader = Velmorant::Util::PrefabLoader::Instance();
  // Two types against three formats do not pair up, so the whole call is rejected. Stock therefore
  // has no format in the lookup that follows.
  loader.AddResourcePathes({typeid(engine::testing::Stock), typeid(int)}, {"p/{0}", "q/{0}", "r/{0}"});
  EXPECT_EQ(log.Messages().back(), "[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
  EXPECT_EQ(loader.GetPrefab<engine::testing::Stock>(1), nullptr);
  EXPECT_EQ(log.Messages().back(),
            "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: Stock");
  // The number given to GetPrefab replaces {0}, so 1 leads to p/1.
  Write("p/1.template.json", R"({"objects": [{"name": "One", "components": [{"type": "Stock"}]}]})");
  Write("p/2.template.json", R"({"objects": [{"name": "Two"}]})");
  loader.AddResourcePathes({typeid(engine::testing::Stock)}, {"p/{0}"});
  EXPECT_NE(loader.GetPrefab<engine::testing::Stock>(1), nullptr);
  EXPECT_EQ(loader.GetPrefab<engine::testing::Stock>(2), nullptr);  // its root lacks the component
  EXPECT_EQ(log.Messages().back(),
            "[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: Stock,  path: p/2");
}

// A value given at construction counts as a change until Confirm clears the flag, while a
// default-constructed one starts unchanged. Setting an equal value raises no flag, and a copy
// keeps its own flag and is not affected by later changes to the source.
TEST(BufferedValueTest, FlagFollowsChanges) {
  Velmorant::Util::BufferedValue<int> value(3);
  EXPECT_TRUE(value.IsChanged());
  EXPECT_EQ(value.Confirm(), 3);
  value.SetValue(3);
  EXPECT_FALSE(value.IsChanged());
  auto copy = value;
  value.SetValue(4);
  EXPECT_TRUE(value.IsChanged());
  EXPECT_FALSE(copy.IsChanged());
  EXPECT_EQ(value.ToString(), "4, True");
  EXPECT_FALSE(Velmorant::Util::BufferedValue<int>().IsChanged());
}

}  // namespace
