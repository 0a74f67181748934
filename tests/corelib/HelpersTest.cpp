/*
 * Exercises the small helpers the rest of the library leans on: building maps from lists, finding
 * types by name, walking transform hierarchies, wiring buttons and running named commands. The
 * fixture supplies a fresh runtime and its log. Several tests compare the complete list of
 * warnings, so an extra message, or a step moved across a log.Clear(), fails them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KApi.h"
#include "CoreLib/Runtime/Core/KData.h"
#include "CoreLib/Runtime/Core/KType.h"
#include "CoreLib/Runtime/Core/KUtils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class HelpersTest : public testing::FramePumpTest {};

struct Named {
  std::string key;
  int value;
};

TEST_F(HelpersTest, BuildMapKeepsTheFirstKeyAndSkipsMissingOnes) {
  // Five items cover the cases in one go: "a" with 1 is kept, the null item is skipped, the empty
  // key becomes nullopt and is skipped, the second "a" with 3 loses to the first, and "b" with 4
  // is kept. The selector dereferences its item, so BuildMap has to drop null items before calling
  // it.
  const std::vector<std::shared_ptr<Named>> list = {
      std::make_shared<Named>(Named{"a", 1}), nullptr, std::make_shared<Named>(Named{"", 2}),
      std::make_shared<Named>(Named{"a", 3}), std::make_shared<Named>(Named{"b", 4})};
  // The stale entry shows that the target map is cleared before filling; without that it would
  // appear beside "a" and "b".
  std::unordered_map<std::string, int> map{{"stale", 0}};
  auto& result = KData::BuildMap(map, &list, [](const std::shared_ptr<Named>& item, int32_t) {
    return std::pair<std::optional<std::string>, int>(
        item->key.empty() ? std::nullopt : std::optional<std::string>(item->key), item->value);
  });
  EXPECT_EQ(&result, &map);
  EXPECT_THAT(map, UnorderedElementsAre(Pair("a", 1), Pair("b", 4)));
  EXPECT_THAT(Warnings(), ElementsAre("Key should not be null!", "Duplicated key found <a!"));

  std::unordered_map<std::string, std::shared_ptr<Named>> byKey{{"stale", nullptr}};
  // A null list counts as an empty one, and the map is still cleared, so "stale" goes here too.
  KData::BuildMap(
      static_cast<const std::vector<std::shared_ptr<Named>>*>(nullptr),
      [](const std::shared_ptr<Named>& item) { return std::optional<std::string>(item->key); }, byKey);
  EXPECT_THAT(byKey, IsEmpty());
  KData::BuildMap(
      &list, [](const std::shared_ptr<Named>& item) { return std::optional<std::string>(item->key + "!"); },
      byKey);
  EXPECT_EQ(byKey.at("b!")->value, 4);
}

TEST_F(HelpersTest, CompactResizeAndShuffle) {
  int a = 1, b = 2;
  std::vector<int*> list = {&a, nullptr, &b, nullptr};
  KData::Compact(list);
  // Compact drops the null pointers in place and keeps the order of the others.
  EXPECT_THAT(list, ElementsAre(&a, &b));
  EXPECT_THROW(KData::Resize(list), std::logic_error);
  EXPECT_THROW(KData::Shuffle(list), std::logic_error);
}

struct Local {};

TEST_F(HelpersTest, TypesAreFoundByFullNameAfterOneScan) {
  KType::AddModule("helpers.test", {KType::Of<Local>()});
  EXPECT_EQ(KType::FullName(typeid(Local)), "vn.corelib.(anonymous namespace).Local");
  KType::IgnoreAssemblies({"helpers.ignored"});
  KType::AddModule("helpers.ignored", {KType::Of<Named>()});
  EXPECT_FALSE(KType::GetTypeByName(""));
  EXPECT_FALSE(KType::GetTypeByName("nowhere.Missing"));
  EXPECT_THAT(Warnings(), ::testing::Contains("Scanning Assembly: helpers.test"));
  EXPECT_THAT(Warnings(), ::testing::Contains("Ignored Assembly: helpers.ignored"));
  // The scan messages are out by now. Clearing them lets the empty log below prove that later
  // lookups, whether they hit or miss, do not scan again.
  log.Clear();
  EXPECT_FALSE(KType::GetTypeByName("nowhere.Other"));
  EXPECT_EQ(KType::GetTypeByName(KType::FullName(typeid(Local))), std::type_index(typeid(Local)));
  EXPECT_FALSE(KType::GetTypeByName(KType::FullName(typeid(Named))));  // its module is ignored
  EXPECT_THAT(log.Messages(), IsEmpty());
  // Direct registration makes Named findable although its module is ignored. The second Named
  // entry yields the single duplicate warning, and the entry with an empty name passes without
  // one.
  KType::RegisterCacheType({KType::Of<Named>(), KType::Of<Named>(), {"", std::type_index(typeid(int))}});
  EXPECT_EQ(KType::GetTypeByName(KType::FullName(typeid(Named))), std::type_index(typeid(Named)));
  EXPECT_THAT(Warnings(), ElementsAre("Duplicated Tpye FullName found: " + KType::FullName(typeid(Named))));
}

class Marker {
 public:
  virtual ~Marker() = default;
};
// Marker is not a component, so looking it up means going from a component to an unrelated base
// class; the test compares the result with leafMark through that base.
class Marked : public engine::Behaviour, public Marker {};

TEST_F(HelpersTest, HierarchyWalks) {
  engine::GameObject& root = engine::GameObject::Create("root");
  engine::GameObject& middle = engine::GameObject::Create("middle");
  engine::GameObject& leaf = engine::GameObject::Create("leaf");
  engine::GameObject& sibling = engine::GameObject::Create("sibling");
  middle.GetTransform().SetParent(&root.GetTransform());
  leaf.GetTransform().SetParent(&middle.GetTransform());
  sibling.GetTransform().SetParent(&root.GetTransform());
  sibling.SetActive(false);
  auto* rootMark = &root.AddComponent<Marked>();
  auto* leafMark = &leaf.AddComponent<Marked>();
  auto* siblingMark = &sibling.AddComponent<Marked>();

  auto names = [](const std::vector<engine::Transform*>& list) {
    std::vector<std::string> out;
    for (auto* t : list) out.push_back(t ? t->GetGameObject().Name() : "null");
    return out;
  };
  // Parents come back topmost first. The walk stops at the given end, which is included, and the
  // true flag adds the starting transform itself: middle, then leaf, without root.
  EXPECT_THAT(names(KUtils::GetParents(&leaf.GetTransform(), true, &middle.GetTransform())),
              ElementsAre("middle", "leaf"));
  // sibling is not an ancestor of leaf, so the walk never meets it and runs up to root; false
  // leaves leaf out.
  EXPECT_THAT(names(KUtils::GetParents(&leaf.GetTransform(), false, &sibling.GetTransform())),
              ElementsAre("root", "middle"));
  // A null start with the flag set still adds itself, giving a list of one null and not an empty
  // list.
  EXPECT_THAT(names(KUtils::GetParents(nullptr, true, nullptr)), ElementsAre("null"));
  EXPECT_EQ(KUtils::GetComponent<Marker>(leaf.GetTransform()), leafMark);
  EXPECT_EQ(KUtils::GetComponent<Marker>(middle.GetTransform()), nullptr);
  // leaf lies deeper than sibling yet comes first, so the walk goes depth first. sibling is
  // inactive and is found all the same.
  EXPECT_THAT(KUtils::GetComponentsInChildren<Marked>(root.GetTransform()),
              ElementsAre(rootMark, leafMark, siblingMark));
  EXPECT_EQ(KUtils::GetComponentsInChildren<Marker>(root.GetTransform()).size(), 3u);
}

TEST_F(HelpersTest, ButtonsAreWiredOnceAndSoundsGoThroughTheCommand) {
  engine::GameObject& object = engine::GameObject::Create("button");
  auto& button = object.AddComponent<engine::ui::Button>();
  int clicks = 0;
  const engine::Action<> click = [&] { ++clicks; };
  KUtils::SetupButton(&button, click);
  // Wiring the same action again must not add a second call, or one Invoke would count 2. The rows
  // with a null button or a null action are skipped and leave the existing wiring alone.
  KUtils::SetupButtons({{&button, click}, {nullptr, click}, {&button, nullptr}});
  button.OnClick.Invoke();
  EXPECT_EQ(clicks, 1);

  std::string played;
  KApi::RegisterCommand("PlaySFX", KApi::Command([&](const KApi::Arguments& data) -> std::any {
                          // The cast needs an exact std::string under "id"; any other stored type,
                          // even const char*, would throw std::bad_any_cast.
                          played = std::any_cast<std::string>(data.at("id"));
                          return {};
                        }));
  KUtils::PlaySFX("click");
  EXPECT_EQ(played, "click");
}

}  // namespace
}  // namespace vn::corelib
