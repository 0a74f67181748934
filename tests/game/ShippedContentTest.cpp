/*
 * Loads the shipped content into a real runtime and checks that the scenes hold what the game code
 * looks up. Each test registers its component types, installs the content scenes, loads a scene by
 * index or path and steps the runtime before looking at the result. The loading scene is checked
 * for its shared variables, the boot scene for the daily quests, and the first store for its zone
 * chain, screens and feedback pieces. In the last two tests a log sink turns messages from loading
 * into test failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Animations/ChangeColorInteractionArea.h"
#include "game/Animations/ItemAnimations.h"
#include "game/Animations/ItemSpawnerScalingAnimation.h"
#include "game/Animations/TunrOnLightOnshelf.h"
#include "game/Door/GateController.h"
#include "game/Door/StoreGate.h"
#include "game/Effects/PoolConfetti.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Reception.h"
#include "game/Interaction/RoomHR.h"
#include "game/Interaction/RoomUpgrade.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Item/Goods.h"
#include "game/Opening/Opening.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/Systems/GameComponents.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/PanelQuest.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/UIManager.h"
#include "game/kit/Components/Trigger.h"
#include "packages/PackageComponents.h"
#include "packages/cameras/CameraBrain.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// The loading scene under content/, read as the game reads it: at build index 1, registering the
// currencies and the input variables for the whole run.
TEST(ShippedContentTest, TheLoadingSceneRegistersTheSharedVariables) {
  // The runtime is a local of the test, so each test starts from fresh scenes and settings.
  engine::RuntimeOptions options;
  options.contentPath = STORE_CONTENT_DIR;
  engine::Runtime runtime(options);
  // The types are registered before the load, which builds the scene's components from content.
  packages::RegisterPackageComponents();
  RegisterGameComponents();
  ASSERT_TRUE(engine::ContentScenes::Install());
  // Guards the index in the next line: without a second scene there is no entry 1 to read.
  ASSERT_GE(runtime.Scenes().BuildList().size(), 2u);
  EXPECT_EQ(runtime.Scenes().BuildList()[1].path, "scenes/Loading");

  ASSERT_TRUE(runtime.Scenes().LoadScene(1));
  runtime.Step();
  ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Loading");

  for (const char* currency : {"SO_PlayerMoney", "SO_PlayerGem"}) {
    // The lookup goes by name and type together, so a variable stored under the right name but as
    // another type would not do.
    auto* variable = GlobalSO::GetSO<sharedvars::ScriptableInt>(currency);
    ASSERT_NE(variable, nullptr) << currency;
    // Both flags are needed for a balance to last: one brings the stored amount in, the other
    // writes each change back.
    EXPECT_TRUE(variable->GetPersistence().loadOnFirstUse);
    EXPECT_TRUE(variable->GetPersistence().saveOnChange);
  }
  EXPECT_NE(GlobalSO::GetSO<sharedvars::ScriptableVector2>("input_move"), nullptr);
  EXPECT_NE(GlobalSO::GetSO<sharedvars::ScriptableBool>("input_sprint"), nullptr);
  auto* enable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  ASSERT_NE(enable, nullptr);
  // Input has to start switched on, because a figure stands still while its enable variable is
  // false.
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
  // Attached before the load, so that problems met while the scene is being built are caught too.
  runtime.GetLog().AddSink(log);
  const bool loaded = runtime.Scenes().LoadScene(0);
  for (const std::string& m : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
  // The sink is declared after the runtime and so destroyed before it. It is taken off the log
  // ahead of the assertion below, which can leave the test early.
  runtime.GetLog().RemoveSink(log);
  ASSERT_TRUE(loaded);
  runtime.Step();
  DailyQuestSystem* quests = DailyQuestSystem::instance();
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(quests->dailyQuestConfig);
  const auto& rows = quests->dailyQuestConfig->dailyQuestDatas;
  // Matches the five quests a day checked below: a smaller pool could not fill them without
  // repeats.
  EXPECT_GE(rows.size(), 5u);
  const std::vector<std::string> counted = {"Sell", "Carry",   "CollectTrash", "CollectCash",
                                            "Hire", "Upgrade", "Unlock"};
  for (const auto& row : rows) {
    // Quest names are matched as text, so a misspelt row in the content would name something the
    // store does not count. The failure message gives the row at fault.
    EXPECT_NE(std::find(counted.begin(), counted.end(), row.questName), counted.end()) << row.questName;
    EXPECT_NE(row.description.find("amount"), std::string::npos) << row.questName;
  }
  EXPECT_EQ(quests->MaxDailyQuests, 5);
  ASSERT_EQ(quests->panelQuests.size(), 5u);
  for (const auto& row : quests->panelQuests) {
    // Stops at an empty row, since the next line reaches through it.
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->btnClaim && row->progessingTxt && row->imageFill && row->areClaim && row->txtComplete);
  }
  ASSERT_TRUE(quests->_panel);
  // Being under the quest object, the panel travels with it when another scene is loaded.
  EXPECT_TRUE(quests->_panel->GetTransform().IsChildOf(quests->GetTransform()));
  // Shown first, so that the progress text of a row is filled in before it is searched for its
  // slash.
  quests->ShowPanel();
  EXPECT_EQ(quests->panelQuests[0]->progessingTxt->GetText().find('/') != std::string::npos, true);
}

// Collects the components of one type from the active scene, root by root, so the order follows
// the scene. The true argument asks for inactive objects as well, which matters for stations that
// are not open yet. The pointers belong to the scene and hold only as long as it stays loaded.
template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    for (T* component : scene.Root(i).GetGameObject().GetComponentsInChildren<T>(true))
      found.push_back(component);
  }
  return found;
}

// The first store as the game opens it after the boot scene: its zones chained from the opening
// at rising prices up to the rooms, the desk's reception and the stations beside the shelves, its
// screens wired to the display, and the feedback pieces on its goods, stations, doors and confetti.
TEST(ShippedContentTest, TheFirstStoreChainsItsZonesAndWiresItsScreensAndFeedback) {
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
  // The boot scene runs first and gets a step, because objects it keeps across loads are part of
  // what the store expects to find.
  ASSERT_TRUE(runtime.Scenes().LoadScene(0));
  runtime.Step();
  ASSERT_TRUE(runtime.Scenes().LoadScene("scenes/Store0"));
  for (int i = 0; i < 3; ++i) runtime.Step();
  ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Store0");

  // The chain from the zone open by default: each zone dearer than the one before.
  const std::vector<ZonePurchase*> zones = All<ZonePurchase>();
  // The chain has no stored head. It starts at the first zone that is unlocked without any
  // purchase.
  auto opening =
      std::find_if(zones.begin(), zones.end(), [](ZonePurchase* zone) { return zone->IsUnlocked; });
  ASSERT_NE(opening, zones.end());
  EXPECT_NE(dynamic_cast<Opening*>((*opening)->ObjPurchased.Get()), nullptr);
  std::vector<int32_t> chain;
  // Below any real price, so an opening zone that costs 0 still passes the strict comparison.
  int32_t price = -1;
  for (ZonePurchase* zone = *opening; zone != nullptr;) {
    chain.push_back(zone->Id());
    EXPECT_GT(zone->Price(), price) << "zone " << zone->Id();
    price = zone->Price();
    engine::Ref<ZonePurchase> next;
    // The link is read by its field name through a test helper. A renamed field therefore fails
    // here instead of ending the walk early, while an empty link is the regular end of the chain.
    ASSERT_TRUE(testing::GetEditorField(*zone, "_zoneAfterBuy", next));
    zone = next.Get();
    // A chain without repeats cannot be longer than the number of zones. One step more means that
    // a zone was visited twice, and the loop would otherwise run forever.
    ASSERT_LE(chain.size(), zones.size()) << "the chain loops";
  }
  // The ids need not be consecutive: 6 leads straight to 9, and 7 and 8 are not part of the chain.
  EXPECT_EQ(chain, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15}));
  // Counts all zones found in the scene and leaves out one, so adding a zone to the content moves
  // this number as well.
  EXPECT_EQ(Game::instance()->LevelCompleted, static_cast<int32_t>(zones.size()) - 1);
  // Gives null for an id that no zone has. A dynamic_cast of null is null again, so a missing zone
  // shows up as a failed expectation on its station type.
  auto station = [&](int32_t id) {
    auto zone = std::find_if(zones.begin(), zones.end(), [id](ZonePurchase* z) { return z->Id() == id; });
    return zone != zones.end() ? (*zone)->ObjPurchased.Get() : nullptr;
  };
  EXPECT_NE(dynamic_cast<RoomUpgrade*>(station(9)), nullptr);
  EXPECT_NE(dynamic_cast<RoomHR*>(station(10)), nullptr);
  EXPECT_NE(dynamic_cast<Reception*>(station(11)), nullptr);
  EXPECT_NE(dynamic_cast<Table*>(station(12)), nullptr);
  auto* machine = dynamic_cast<Shelf*>(station(13));
  // Asserted rather than expected, because the machine is used directly here and again at the end
  // of the test.
  ASSERT_NE(machine, nullptr);
  EXPECT_TRUE(machine->isFroster);
  EXPECT_NE(dynamic_cast<ParkCart*>(station(14)), nullptr);
  EXPECT_NE(dynamic_cast<ExperienceBooth*>(station(15)), nullptr);
  ASSERT_TRUE(Game::instance()->trash);
  // As a child of the table's station, the bin follows the station's active state.
  EXPECT_TRUE(Game::instance()->trash->GetTransform().IsChildOf(station(12)->GetTransform()))
      << "the bin opens with the table";

  UIManager* display = UIManager::Instance();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->screenLevelUp && display->_panelStaff && display->_panelUpgrade && display->BtnQuest);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  EXPECT_NE(engine::Camera::Main()->GetGameObject().GetComponent<cameras::CameraBrain>(), nullptr);

  // Feedback: goods templates, generators, the desk, doors, confetti, the customers' idle poses.
  // A drink machine's cups show their filling instead.
  for (const std::shared_ptr<const engine::Template>& goods : Game::instance()->ListAllGoods) {
    // The templates are instantiated 50 units below the origin, away from the store's own objects.
    engine::GameObject& copy = engine::Instantiate(*goods, {0, -50, 0}, {});
    if (copy.GetComponent<Goods>()->GetShelfType() == Item::ShelfType::Froster) continue;
    EXPECT_NE(copy.GetComponent<ItemAnimations>(), nullptr) << copy.Name();
    EXPECT_NE(copy.GetComponent<TunrOnLightOnshelf>(), nullptr) << copy.Name();
  }
  for (GoodsGenerator* generator : All<GoodsGenerator>())
    EXPECT_NE(generator->GetComponent<ItemSpawnerScalingAnimation>(), nullptr) << generator->Name();
  for (Cashier* desk : All<Cashier>())
    EXPECT_NE(desk->GetComponent<ChangeColorInteractionArea>(), nullptr) << desk->Name();
  // Exactly one of each: a second gate left in the scene would fail as surely as a missing one.
  EXPECT_EQ(All<StoreGate>().size(), 1u);
  EXPECT_EQ(All<GateController>().size(), 1u);
  EXPECT_NE(PoolConfetti::instance(), nullptr);
  const auto customer = engine::Resources::Load<engine::Template>("templates/Client/Customer");
  ASSERT_NE(customer, nullptr);
  const engine::Animator* animator =
      engine::Instantiate(*customer, {0, -50, 0}, {}).GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  const engine::AnimatorController* controller = animator->RuntimeAnimatorController().get();
  ASSERT_NE(controller, nullptr);
  const int32_t idle = controller->FindState(engine::Animator::StringToHash("Idle"));
  // A negative index means that the state was not found, and it must not reach the cast to size_t
  // below.
  ASSERT_GE(idle, 0);
  // Compares the whole list, so the idle state may carry this one behaviour and no other.
  EXPECT_EQ(controller->states[static_cast<size_t>(idle)].behaviourTypes,
            std::vector<std::string>{"BoredBehaviour"});

  // The drink machine hears the player come near and leave through its area's relay.
  machine->GetGameObject().SetActive(true);
  // The machine was switched on directly, without buying its zone, and needs a step to start
  // before its area is used.
  runtime.Step();
  Trigger* relay = machine->GetComponentInChildren<Trigger>();
  ASSERT_NE(relay, nullptr);
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  const Froster* drinks = machine->Froster();
  ASSERT_NE(drinks, nullptr);
  // The relay is called by hand, so no figure has to walk in. The flag must follow both calls,
  // since a machine that missed Exit would go on treating the player as near.
  relay->Enter(*player);
  EXPECT_TRUE(drinks->IsPlayerNear());
  relay->Exit(*player);
  EXPECT_FALSE(drinks->IsPlayerNear());

  // The sink has listened since before the boot scene, so any error or warning from loading,
  // stepping or the relay calls fails the test with its own text.
  for (const std::string& m : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
  for (const std::string& m : log.Messages(engine::LogLevel::Warning)) ADD_FAILURE() << m;
  runtime.GetLog().RemoveSink(log);
}

}  // namespace
}  // namespace Kestrolane
