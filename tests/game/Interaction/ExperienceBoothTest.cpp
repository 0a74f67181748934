/*
 * Checks a booth that seats customers, collects their payments and needs cleaning before it is
 * offered again. Customers who sit, or direct calls to Pay and SetStatusDirty, put money and
 * garbage on it; moving the player onto its trigger or onto a money area takes them away. Time
 * advances in frames, 64 to a second, and Sit and MakeBooth each use up one themselves. The
 * booth's reports collect in the fixture's `saves` and `dirt`, so a check on those lists covers
 * everything since the test began.
 */
#include "game/Interaction/ExperienceBooth.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Interaction/MoneyAreaBooth.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/Wallet/Money.h"
#include "tests/game/Interaction/FoodStationFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// Booths of the station fixture, 6 per seated customer.
class ExperienceBoothTest : public testing::FoodStationTest {
 protected:
  // The price of 6 is set while the booth is still switched off. Two booths made in one test
  // report into the same `saves` and `dirt`.
  ExperienceBooth& MakeBooth() {
    return MakeStation<ExperienceBooth>("Booth", [](ExperienceBooth& booth) { booth._moneyAtBooth = 6; });
  }
};

TEST_F(ExperienceBoothTest, TwoCustomersSeatedApartBothPayEightSecondsAfterTheFirstAndLeaveOneGarbage) {
  ExperienceBooth& booth = MakeBooth();
  Client& first = MakeCustomer();
  Client& second = MakeCustomer();
  Sit(booth, first, 0);
  EXPECT_TRUE(booth.IsHaveClient());
  Frames(64 * 3);
  Sit(booth, second, 1);
  // Each Sit steps one frame, so 1 + 192 + 1 + 316 = 510 frames have passed since the first
  // customer sat down, two short of the 512 that make 8 s. The six frames after this reach 516. A
  // stay restarted by the second arrival would still be running then.
  Frames(64 * 5 - 4);
  EXPECT_TRUE(booth.Garbage().empty()) << "the stay runs 8 s from the first arrival";
  Frames(6);
  ASSERT_EQ(booth.Garbage().size(), 1u);
  EXPECT_FALSE(booth.IsHaveClient());
  EXPECT_FALSE(booth.IsAvailable());
  EXPECT_TRUE(saves.empty()) << "each price lands with its third bill";
  Frames(24);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[1].held, 12);
  EXPECT_EQ(saves[1].bills, 6);
  EXPECT_EQ(booth.MoneyReal(), 12);
  EXPECT_EQ(dirt, (std::vector<bool>{true, true}));
  EXPECT_EQ(booth.Garbage().size(), 1u);
  // Free seats do not make a dirty booth a choice.
  booth.ClientTargetPoints()[0]->SetModel(nullptr);
  booth.ClientTargetPoints()[1]->SetModel(nullptr);
  EXPECT_FALSE(booth.IsAvailable());
}

TEST_F(ExperienceBoothTest, TheGarbageGoesAfterOnePointTwoSecondsOnTheBoothAndOnlyOncePerEntry) {
  ExperienceBooth& booth = MakeBooth();
  // Each call lays one piece of garbage but reports nothing through TableDirty, which is why
  // `dirt` later holds a single false and no true.
  booth.SetStatusDirty();
  booth.SetStatusDirty();
  int firsts = 0;
  booth.CollectTrashFirst += [&firsts] { ++firsts; };
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(64);
  EXPECT_NEAR(booth.CollectTimer(), 1.0f, 0.05f);
  EXPECT_EQ(booth.Garbage().size(), 2u);
  // 64 + 13 = 77 frames are 1.203 s, just past the 1.2 s wait; the other 16 leave time for two
  // pieces 0.1 s apart.
  Frames(13 + 16);
  EXPECT_EQ(booth.Garbage().size(), 0u) << "both pieces, 0.1 s apart";
  EXPECT_EQ(player->Inventory()->ItemsCount(), 2);
  EXPECT_EQ(dirt, std::vector<bool>{false});
  EXPECT_EQ(firsts, 1);
  EXPECT_TRUE(booth.IsAvailable());
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("CollectTrashFirst0"), 1);

  // A stack of three with room for one takes one; the booth stays dirty until the next entry.
  booth.SetStatusDirty();
  booth.SetStatusDirty();
  // Leaving the trigger and coming back makes a new entry. The player already carries two of three
  // items, so one of the two new pieces fits.
  player->GetTransform().SetPosition({20, 0, 0});
  Frames(2);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(64 * 2);
  EXPECT_EQ(booth.Garbage().size(), 1u);
  EXPECT_EQ(dirt, std::vector<bool>{false}) << "a refused piece keeps the booth saved dirty";
  EXPECT_EQ(firsts, 1);
}

TEST_F(ExperienceBoothTest, APaymentDuringACollectionStaysHeldForTheNextOne) {
  ExperienceBooth& booth = MakeBooth();
  booth.CreateMoney(10, 3);
  engine::GameObject& area = engine::GameObject::Create("BoothMoneyArea");
  area.SetActive(false);
  // The area spans x from 4.5 to 5.5 while the booth's trigger ends at 1, so a player of radius
  // 0.3 standing here touches the area and not the booth.
  area.GetTransform().SetPosition({5, 0, 0});
  area.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
  area.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  area.AddComponent<MoneyAreaBooth>()._booth = engine::Ref<ExperienceBooth>(&booth);
  area.SetActive(true);
  player->GetTransform().SetPosition({5, 0, 0});
  Frames(2);
  ASSERT_TRUE(booth.IsCollecting());
  booth.Pay(engine::Ref<Client>(&MakeCustomer()), 6);
  // Stepping off 0.2 s in stops nothing and pays the held amount once.
  Frames(11);
  player->GetTransform().SetPosition({20, 0, 0});
  Frames(40);
  EXPECT_FALSE(booth.IsCollecting());
  // The 6 paid during the collection is left out of the wallet and stays on the booth; the later
  // visit brings 6 + 6, hence 10 + 12 = 22.
  EXPECT_EQ(money->Value(), 10);
  EXPECT_EQ(booth.MoneyReal(), 6);
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.back().held, 6);
  // Its bills flew with the pile; the next payment's bills bring both prices in.
  booth.Pay(engine::Ref<Client>(&MakeCustomer()), 6);
  Frames(24);
  EXPECT_EQ(booth.MoneyReal(), 12);
  player->GetTransform().SetPosition({5, 0, 0});
  Frames(40);
  EXPECT_EQ(money->Value(), 22);
  EXPECT_EQ(booth.MoneyReal(), 0);
  EXPECT_EQ(saves.back().held, 0);
}

TEST_F(ExperienceBoothTest, NewCustomersAreSentToTheFirstCleanBoothWithAFreeSeat) {
  ExperienceBooth& dirty = MakeBooth();
  ExperienceBooth& clean = MakeBooth();
  // Either call adds a booth to the game's list. The dirty one goes in first, so a choice by order
  // alone would return it.
  game->OnSpawned(&dirty);
  game->OpenZone(&clean);
  ASSERT_EQ(game->ExperienceBooths().size(), 2u);
  dirty.SetStatusDirty();
  EXPECT_EQ(game->GetExperienceBoothEmpty(), &clean);
  clean.ClientTargetPoints()[0]->SetModel(&MakeCustomer());
  EXPECT_EQ(game->GetExperienceBoothEmpty(), &clean);
  clean.ClientTargetPoints()[1]->SetModel(&MakeCustomer());
  EXPECT_EQ(game->GetExperienceBoothEmpty(), nullptr);
}

}  // namespace
}  // namespace Kestrolane
