/*
 * Builds GlobalSO registries in code or from scene JSON and looks shared variables up by name,
 * then loads variable files on their own to see what is accepted. WriteVariable has to run before
 * the scene or file is opened, because both refer to the variable by its path. GetSO is static, so
 * the first registry to come alive in a test decides what it finds. Log messages show what was
 * skipped or refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/StoreV2/GlobalSO.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using sharedvars::ScriptableInt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GlobalSOTest : public testing::GameTest {
 protected:
  // The object is inactive while listAsset is filled, so the registry comes alive with its whole
  // list instead of an empty one. A null pointer goes in as an empty entry.
  GlobalSO& MakeRegistry(std::vector<sharedvars::ScriptableAsset*> assets) {
    auto& object = engine::GameObject::Create("Registry");
    object.SetActive(false);
    GlobalSO& registry = object.AddComponent<GlobalSO>();
    for (auto* asset : assets) registry.listAsset.emplace_back(asset);
    object.SetActive(true);
    return registry;
  }
};

TEST_F(GlobalSOTest, LookupsBeforeTheRegistryAreSilentAndAfterItNamedOrWarned) {
  EXPECT_EQ(GlobalSO::GetSO<sharedvars::ScriptableVector2>("input_move"), nullptr);
  EXPECT_THAT(log.Messages(), IsEmpty());

  auto& assets = sharedvars::SharedAssets::Current();
  auto& gem = assets.Create<ScriptableInt>("SO_PlayerGem", "gem-1");
  auto& otherGem = assets.Create<ScriptableInt>("SO_PlayerGem", "gem-2");
  auto& money = assets.Create<ScriptableInt>("SO_PlayerMoney", "money");
  // The exact match on one warning also covers the empty entry, which is passed over silently. Of
  // the two assets with one name the first keeps it, and money, listed after the duplicate, is
  // still registered.
  MakeRegistry({&gem, nullptr, &otherGem, &money});

  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre("Duplicated HierarchyId: <SO_PlayerGem"));
  EXPECT_EQ(GlobalSO::GetSO<ScriptableInt>("SO_PlayerGem"), &gem);
  EXPECT_EQ(GlobalSO::GetSO<ScriptableInt>("SO_PlayerMoney"), &money);
  EXPECT_EQ(GlobalSO::GetSO<ScriptableInt>("SO_Nothing"), nullptr);
  EXPECT_EQ(Messages(engine::LogLevel::Warning).back(), "GlobalSO: Asset <SO_Nothing> not found");
  // A name that exists with another type throws, while an unknown name gives null and a warning.
  EXPECT_THROW(GlobalSO::GetSO<sharedvars::ScriptableVector2>("SO_PlayerMoney"), std::bad_cast);
}

TEST_F(GlobalSOTest, ASecondRegistryWarnsAndStaysUnused) {
  auto& money = sharedvars::SharedAssets::Current().Create<ScriptableInt>("SO_PlayerMoney", "money");
  auto& gem = sharedvars::SharedAssets::Current().Create<ScriptableInt>("SO_PlayerGem", "gem");
  MakeRegistry({&money});
  engine::Ref<GlobalSO> second(MakeRegistry({&gem}));

  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre("GlobalSO already init"));
  // This lookup logs a not-found warning of its own, so the exact check of the warnings has to
  // come before it.
  EXPECT_EQ(GlobalSO::GetSO<ScriptableInt>("SO_PlayerGem"), nullptr);
  StepFrames(1);
  EXPECT_TRUE(second);  // not destroyed
}

TEST_F(GlobalSOTest, TwoScenesNamingOneAssetFileShareOneVariable) {
  WriteVariable("SO_PlayerGem", "Int", "gem", R"(, "initial": 7)");
  const std::string scene = R"({"assets": [{"id": 1, "path": "assets/SO_PlayerGem"}],
    "objects": [{"name": "Registry", "components": [{"type": "GlobalSO", "fields": {"listAsset": [{"ref": 1}]}}]}]})";
  Write("scenes/Store0.scene.json", scene);
  Write("scenes/Store1.scene.json", scene);

  ASSERT_TRUE(OpenScene("scenes/Store0"));
  ScriptableInt* gem = GlobalSO::GetSO<ScriptableInt>("SO_PlayerGem");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->Value(), 7);
  // 9 differs from the 7 in the file, so a variable built anew from the file would give itself
  // away.
  gem->SetValue(9);

  engine::Resources::UnloadUnusedAssets();
  ASSERT_TRUE(OpenScene("scenes/Store1"));
  // The list is read from the component because GetSO still answers from the first registry, as
  // the warning below shows.
  GlobalSO* later = runtime->Scenes().ActiveScene().Root(0).GetGameObject().GetComponent<GlobalSO>();
  ASSERT_EQ(later->listAsset.size(), 1u);
  EXPECT_EQ(later->listAsset[0].Get(), gem);
  EXPECT_EQ(gem->Value(), 9);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre("GlobalSO already init"));
}

TEST_F(GlobalSOTest, AnAssetFileWhoseIdIsTakenIsRefusedWithItsFileNamed) {
  // The third argument is the id. Both files carry 'same', so the one listed first in the scene
  // gets it and the second fails the whole scene.
  WriteVariable("SO_PlayerGem", "Int", "same");
  WriteVariable("SO_PlayerMoney", "Int", "same");
  Write("scenes/Store0.scene.json",
        R"({"assets": [{"id": 1, "path": "assets/SO_PlayerGem"}, {"id": 2, "path": "assets/SO_PlayerMoney"}],
    "objects": [{"name": "Registry", "components": [{"type": "GlobalSO", "fields": {"listAsset": [{"ref": 1}, {"ref": 2}]}}]}]})");

  EXPECT_FALSE(OpenScene("scenes/Store0"));
  const auto errors = Messages(engine::LogLevel::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], ::testing::HasSubstr("assets/SO_PlayerMoney.asset.json: field 'id'"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("'same' is taken"));
  EXPECT_EQ(sharedvars::SharedAssets::Current().FindAny("SO_PlayerMoney"), nullptr);
}

TEST_F(GlobalSOTest, AssetFilesAreCheckedWhole) {
  struct Case {
    std::string extra;
    std::string kind;
    std::string error;
  };
  for (const Case& c : {Case{R"(, "initial": "lots")", "Int", "'lots' is not a value of kind Int"},
                        Case{"", "Money", "unknown shared asset kind 'Money'"},
                        Case{R"(, "persistence": {"saveOnChange": 1})", "Int", "expected true or false"},
                        Case{R"(, "initial": 1)", "EventTransform", "holds no value"}}) {
    SCOPED_TRACE(c.error);
    // The cases share one name and one id, and each expects exactly one error, so nothing of the
    // case before may linger.
    Restart();
    WriteVariable("SO_Bad", c.kind, "bad", c.extra);
    EXPECT_EQ(engine::Resources::Load<sharedvars::SharedAssetFile>("assets/SO_Bad"), nullptr);
    const auto errors = Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("assets/SO_Bad.asset.json"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr(c.error));
  }
}

TEST_F(GlobalSOTest, ACurrencyFileLoadsOnFirstUseAndSavesEveryChange) {
  WriteVariable("SO_PlayerMoney", "Int", "money",
                R"(, "initial": 0, "persistence": {"loadOnFirstUse": true, "saveOnChange": true})");
  // The store is filled before the file is loaded, under the id "money" and not the asset name.
  // The stored 310 then wins over the file's initial 0.
  Store().SetString("money", "310");
  auto file = engine::Resources::Load<sharedvars::SharedAssetFile>("assets/SO_PlayerMoney");
  ASSERT_NE(file, nullptr);
  auto& money = dynamic_cast<ScriptableInt&>(*file->asset);
  EXPECT_EQ(money.Value(), 310);
  // Flushes are counted from here, so that only the one caused by SetValue matters.
  const int before = Store().FlushCount();
  money.SetValue(290);
  EXPECT_EQ(Store().GetString("money"), "290");
  EXPECT_EQ(Store().FlushCount(), before + 1);
}

}  // namespace
}  // namespace Kestrolane
