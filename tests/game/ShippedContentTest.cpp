#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/content/ContentScenes.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/GameComponents.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/PanelQuest.h"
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

// The boot scene holds the daily quests, kept across loads with their panel on its own canvas, and
// a pool of at least five quests over the names the store counts.
TEST(ShippedContentTest, TheBootSceneHoldsTheDailyQuestsWithTheirPanel) {
  engine::RuntimeOptions options;
  options.contentPath = STORE_CONTENT_DIR;
  engine::Runtime runtime(options);
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  vn::corelib::RegisterCoreLibComponents();
  Velmorant::Util::RegisterFrameworkComponents();
  Velmorant::Core::RegisterAppServicesComponents();
  packages::RegisterPackageComponents();
  RegisterGameComponents();
  ASSERT_TRUE(engine::ContentScenes::Install());
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  const bool loaded = runtime.Scenes().LoadScene(0);
  for (const std::string& m : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
  runtime.GetLog().RemoveSink(log);
  ASSERT_TRUE(loaded);
  runtime.Step();
  DailyQuestSystem* quests = DailyQuestSystem::instance();
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(quests->dailyQuestConfig);
  const auto& rows = quests->dailyQuestConfig->dailyQuestDatas;
  EXPECT_GE(rows.size(), 5u);
  const std::vector<std::string> counted = {"Sell", "Carry",   "CollectTrash", "CollectCash",
                                            "Hire", "Upgrade", "Unlock"};
  for (const auto& row : rows) {
    EXPECT_NE(std::find(counted.begin(), counted.end(), row.questName), counted.end()) << row.questName;
    EXPECT_NE(row.description.find("amount"), std::string::npos) << row.questName;
  }
  EXPECT_EQ(quests->MaxDailyQuests, 5);
  ASSERT_EQ(quests->panelQuests.size(), 5u);
  for (const auto& row : quests->panelQuests) {
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->btnClaim && row->progessingTxt && row->imageFill && row->areClaim && row->txtComplete);
  }
  ASSERT_TRUE(quests->_panel);
  EXPECT_TRUE(quests->_panel->GetTransform().IsChildOf(quests->GetTransform()));
  quests->ShowPanel();
  EXPECT_EQ(quests->panelQuests[0]->progessingTxt->GetText().find('/') != std::string::npos, true);
}

}  // namespace
}  // namespace Kestrolane
