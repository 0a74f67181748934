#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/audio/AudioSource.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/ZonePurchase.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using engine::Vector3;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The first store as the game loads it: the fixture folder tests/game/fixtures/OneSale (the store
// scene, its goods, customer, bill and box templates, its configuration records, the shared
// variables and the desk's clips) copied into the content folder and opened as "scenes/Store0",
// with seed 0 and frames of 1/64 s. On a 100 × 100 floor: a generator of two points at (10, 0, 0),
// a two-cell shelf at (0, 0, 10), a desk of five line points at (-10, 0, 0) with its working spot
// at (-10, 0, 6) and its money area at (-16, 0, 0), the spawner at (0, 0, -20), and the player,
// with 100 money, waiting at (20, 0, 20). Each customer wants two goods of 5.
class OneSaleTest : public testing::GameTest {
 protected:
  static constexpr float kBillWait = 0.25f;   // the desk's TimeClientWaitAtCashier
  static constexpr float kGoodsDelay = 0.1f;  // the desk mover's delay between goods
  static constexpr int32_t kPrice = 2 * 5;

  void SetUp() override {
    OpenStore();
    generator = Find<GoodsGenerator>("Zone_Generator/Generator");
    shelf = Find<Shelf>("Zone_Shelf/Shelf");
    desk = Find<Cashier>("Zone_Desk/Desk");
    deskZone = Find<ZonePurchase>("Zone_Desk");
    spawner = Find<ClientSpawner>("Spawner");
    player = Find<Player>("Player");
    sfx = Find<vn::corelib::KSoundFX>("Sound");
    ASSERT_TRUE(generator && shelf && desk && deskZone && spawner && player && sfx);
    desk->ClientPaid += [this](Client*) { ++paid; };  // after the coordinator's handler
    desk->MoneyInscrease += [this](int32_t held, int32_t bills) { deskSaves.push_back({held, bills}); };
    Park();
  }

  // Loads the fixture store as the game does and checks that none of its files was refused (the
  // fixture holds no analytics settings, whose absence the store reports).
  void OpenStore() {
    engine::RegisterWorldComponents();
    vn::corelib::RegisterCoreLibComponents();
    CopyContent(std::filesystem::path(STORE_TESTS_DIR) / "game" / "fixtures" / "OneSale");
    ASSERT_TRUE(OpenScene("scenes/Store0")) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
    loadErrors = Messages(engine::LogLevel::Error);
    ASSERT_THAT(loadErrors, Not(Contains(HasSubstr("Content"))));
    money = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
    ASSERT_NE(money, nullptr);
  }

  // The component T of the object at `path` ("Root/Child/..."), among the roots of the active scene
  // and of those kept across loads.
  template <class T>
  T* Find(std::string_view path) const {
    const std::string_view rootName = path.substr(0, path.find('/'));
    const std::string_view below = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : "";
    for (const engine::Scene* scene :
         {&runtime->Scenes().ActiveScene(), &runtime->Scenes().PersistentScene()}) {
      for (size_t i = 0; i < scene->RootCount(); ++i) {
        engine::Transform& root = scene->Root(i);
        if (root.GetGameObject().Name() != rootName) continue;
        engine::Transform* found = below.empty() ? &root : root.Find(below);
        if (found != nullptr) return found->GetGameObject().GetComponent<T>();
      }
    }
    return nullptr;
  }

  // Steps frames, noting after each one the effects that started on the sound player's sources.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      runtime->Step(testing::kFrame);
      NoteSounds();
    }
  }
  template <class F>
  bool FramesUntil(F done, int frames = 64 * 30) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void MovePlayer(Vector3 position) {
    player->GetTransform().SetPosition(position);
    Frames(2);  // a frame may hold no physics step
  }
  void Park() { MovePlayer({20, 0, 20}); }

  // A source of the ring starts at most once between two looks here, so each start is noted with
  // its own clip.
  void NoteSounds() {
    const engine::Transform& ring = sfx->GetTransform();
    sourcePlays.resize(ring.ChildCount(), 0);
    for (size_t i = 0; i < ring.ChildCount(); ++i) {
      const auto* source = ring.GetChild(i).GetGameObject().GetComponent<engine::AudioSource>();
      for (; sourcePlays[i] < source->PlayCount(); ++sourcePlays[i])
        sounds.push_back({source->Clip()->name, runtime->GetTime().TimeSinceStart()});
    }
  }
  std::vector<float> SoundTimes(const std::string& clip) const {
    std::vector<float> times;
    for (const Sound& sound : sounds)
      if (sound.clip == clip) times.push_back(sound.time);
    return times;
  }

  Client* Customer() const { return spawner->Clients().empty() ? nullptr : spawner->Clients().front().Get(); }

  struct DeskSave {
    int32_t held;
    int32_t bills;
  };
  struct Sound {
    std::string clip;
    float time;
  };

  sharedvars::ScriptableInt* money = nullptr;
  GoodsGenerator* generator = nullptr;
  Shelf* shelf = nullptr;
  Cashier* desk = nullptr;
  ZonePurchase* deskZone = nullptr;
  ClientSpawner* spawner = nullptr;
  Player* player = nullptr;
  vn::corelib::KSoundFX* sfx = nullptr;
  std::vector<std::string> loadErrors;
  std::vector<DeskSave> deskSaves;
  std::vector<int32_t> sourcePlays;
  std::vector<Sound> sounds;
  int paid = 0;
};

TEST_F(OneSaleTest, OneSaleFromTheGeneratorToTheWallet) {
  // Goods jump onto the rack, and the player takes them.
  ASSERT_TRUE(FramesUntil([this] { return generator->IsFull(); }));
  Frames(32);
  MovePlayer({10, 0, 0});
  ASSERT_TRUE(FramesUntil([this] { return player->Inventory()->ItemsCount() == 2; }, 64 * 3));
  EXPECT_EQ(Store().GetInt("TakeGoodFirst0"), 1);
  Frames(16);

  // It fills the shelf; only then do customers come to the first store.
  MovePlayer({0, 0, 10});
  ASSERT_TRUE(FramesUntil([this] { return shelf->GoodsCount() == 2; }, 64 * 3));
  Frames(16);
  EXPECT_EQ(Store().GetInt("FillGoodFirst0"), 1);
  EXPECT_TRUE(player->Inventory()->IsEmpty());
  Park();

  // A customer comes, takes its two goods and is sent to the desk, whose zone lines it up.
  ASSERT_TRUE(FramesUntil([this] { return Customer() != nullptr; }, 64 * 5));
  Client* client = Customer();
  ASSERT_TRUE(FramesUntil([&] { return client->Inventory()->ItemsCount() == 2; }, 64 * 20));
  EXPECT_EQ(shelf->GoodsCount(), 0);
  ASSERT_TRUE(
      FramesUntil([&] { return client->СurrentTarget.Get() == static_cast<ITarget*>(desk); }, 64 * 2));
  ASSERT_EQ(deskZone->ClientWaitAtCashiers().size(), 1u);
  ASSERT_TRUE(FramesUntil([&] { return client->IsReachedTarget; }, 64 * 20));
  Frames(8);
  EXPECT_EQ(engine::GameObject::FindWithTag("SaleBox"), nullptr);  // nobody works the desk yet
  EXPECT_TRUE(sounds.empty());

  // The player works the desk: each goods jumps into the box with a beep, the box closes, three
  // bills land T apart with the cash sound at the first, and the price is saved with the third wait.
  MovePlayer({-10, 0, 6});
  int billsAtSave = -1;
  float firstBill = -1, lastChange = -1;
  size_t bills = 0;
  for (int frame = 0; frame < 64 * 10 && deskSaves.empty(); ++frame) {
    Frames(1);
    if (desk->Monies().size() != bills) {
      bills = desk->Monies().size();
      lastChange = runtime->GetTime().TimeSinceStart();
      if (bills == 1) firstBill = lastChange;
    }
    if (!deskSaves.empty()) billsAtSave = static_cast<int>(desk->Monies().size());
  }
  ASSERT_EQ(deskSaves.size(), 1u);
  const float saveTime = runtime->GetTime().TimeSinceStart();
  const std::vector<float> beeps = SoundTimes("S_ScanBeep");
  ASSERT_EQ(beeps.size(), 2u);
  EXPECT_NEAR(beeps[1] - beeps[0], kGoodsDelay + testing::kFrame, testing::kFrame);
  EXPECT_LT(beeps[1], firstBill);
  EXPECT_THAT(SoundTimes("S_Cashier"), ElementsAre(firstBill));
  EXPECT_EQ(billsAtSave, 3);
  EXPECT_NEAR(lastChange - firstBill, 2 * kBillWait, 2 * testing::kFrame);
  EXPECT_NEAR(saveTime - firstBill, 3 * kBillWait, 2 * testing::kFrame);
  EXPECT_EQ(deskSaves[0].held, kPrice);
  EXPECT_EQ(deskZone->data()->MoneySave, kPrice);
  EXPECT_EQ(deskZone->data()->MoneyVirtual, 3);
  EXPECT_TRUE(deskZone->ClientWaitAtCashiers().empty());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(client->СurrentTarget.Get(), static_cast<ITarget*>(spawner));
  Park();

  // The player collects the pile: the wallet and the record agree.
  MovePlayer({-16, 0, 0});
  Frames(64);
  EXPECT_EQ(money->Value(), 100 + kPrice);
  EXPECT_EQ(deskZone->data()->MoneySave, 0);
  EXPECT_TRUE(desk->Monies().empty());
  // The customer has walked out and is back in its pool.
  EXPECT_TRUE(FramesUntil([&] { return !client->GetGameObject().ActiveSelf(); }, 64 * 20));
  EXPECT_EQ(Messages(engine::LogLevel::Error), loadErrors);

  // So does the disk: killed now and started again, the store has the wallet and an empty pile.
  Store().SimulateCrash();
  Restart();
  OpenStore();
  EXPECT_EQ(money->Value(), 100 + kPrice);
  ASSERT_NE(Find<ZonePurchase>("Zone_Desk"), nullptr);
  EXPECT_EQ(Find<ZonePurchase>("Zone_Desk")->MoneySave(), 0);
  EXPECT_TRUE(Find<Cashier>("Zone_Desk/Desk")->Monies().empty());
}

}  // namespace
}  // namespace Kestrolane
