#include <gtest/gtest.h>

#include "engine/content/ContentScenes.h"
#include "engine/core/Runtime.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"

namespace Kestrolane {
namespace {

// The loading scene under content/, read as the game reads it: at build index 1, registering the
// currencies and the input variables for the whole run.
TEST(ShippedContentTest, TheLoadingSceneRegistersTheSharedVariables) {
  engine::RuntimeOptions options;
  options.contentPath = STORE_CONTENT_DIR;
  engine::Runtime runtime(options);
  packages::RegisterPackageComponents();
  RegisterGameComponents();
  ASSERT_TRUE(engine::ContentScenes::Install());
  ASSERT_GE(runtime.Scenes().BuildList().size(), 2u);
  EXPECT_EQ(runtime.Scenes().BuildList()[1].path, "scenes/Loading");

  ASSERT_TRUE(runtime.Scenes().LoadScene(1));
  runtime.Step();
  ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Loading");

  for (const char* currency : {"SO_PlayerMoney", "SO_PlayerGem"}) {
    auto* variable = GlobalSO::GetSO<sharedvars::ScriptableInt>(currency);
    ASSERT_NE(variable, nullptr) << currency;
    EXPECT_TRUE(variable->GetPersistence().loadOnFirstUse);
    EXPECT_TRUE(variable->GetPersistence().saveOnChange);
  }
  EXPECT_NE(GlobalSO::GetSO<sharedvars::ScriptableVector2>("input_move"), nullptr);
  EXPECT_NE(GlobalSO::GetSO<sharedvars::ScriptableBool>("input_sprint"), nullptr);
  auto* enable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  ASSERT_NE(enable, nullptr);
  EXPECT_TRUE(enable->Value());
}

}  // namespace
}  // namespace Kestrolane
