/*
 * Steps a simulated store frame by frame and follows one filler from picking a shelf, through
 * loading at the goods generator and unloading at the shelf, to its stop at the wait point. The
 * fixture constructor registers the generator, its spawner and the wait point, and MakeShelf puts
 * each shelf on the coordinator's TempShelves, the list of shelves free to be claimed. Tests make
 * their shelves first and the filler afterwards, then wait on conditions with FramesUntil, where
 * 64 frames are one second. The flag isFoundShefl runs against its name: it is true while the
 * filler is still searching and false once a search has ended.
 */
#include "game/AI/StaffFiller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Interaction/GoodSpawner.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "tests/game/AI/StaffFixture.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr Item::ShelfType kSnack = Item::ShelfType::Snack;

// A snack generator of 8 points at (0, 0, -8) with a GoodSpawner of 1 s around its staff point,
// goods 0.1 s apart; snack shelves are made at will; the wait point stands at (-8, 0, 0).
class StaffFillerTest : public testing::StaffTest {
 protected:
  StaffFillerTest() {
    // The template has to be on disk before Resources::Load reads it for _prefabs below.
    Write(
        "templates/Snack.template.json",
        R"({"objects": [{"name": "Snack", "components": [{"type": "Goods", "fields": {"_shelfType": 1}}]}]})");
    // The station object comes back inactive, so the generator gets its points, prefab and timing
    // before it wakes on SetActive(true).
    engine::GameObject& rack = MakeStationObject("Rack", {0, 0, -8});
    generator = &rack.AddComponent<GoodsGenerator>();
    for (int i = 0; i < 8; ++i) {
      engine::GameObject& point = engine::GameObject::Create("Slot");
      point.GetTransform().SetParent(&rack.GetTransform(), false);
      point.GetTransform().SetPosition({0.2f * static_cast<float>(i), 0, -8.5f});
      slots.emplace_back(&point.AddComponent<GoodsTargetPoint>());
    }
    testing::SetEditorField(*generator, "_spawnPoints", slots);
    testing::SetEditorField(*generator, "_prefabs",
                            std::vector{engine::Resources::Load<engine::Template>("templates/Snack")});
    std::vector<engine::Ref<StaffTargetPoint>> staffPoints{
        engine::Ref<StaffTargetPoint>(MakeStaffPoint(rack, {0, 0, -7}))};
    testing::SetEditorField(*generator, "_staffTargetPoints", staffPoints);
    testing::SetEditorField(generator->Mover(), "_duration", 0.05f);
    testing::SetEditorField(generator->Mover(), "_delayBetweenGoodsMove", 0.1f);
    generator->ShelfType = kSnack;
    rack.SetActive(true);
    // The zone shares the staff point's position, so a filler that stops to load stands inside
    // this trigger.
    engine::GameObject& zone = MakeStationObject("SpawnerZone", {0, 0, -7});
    spawner = &zone.AddComponent<GoodSpawner>();
    zone.SetActive(true);
    game->GoodsSpawners.emplace_back(generator);
    game->StaffWaitPoints.emplace_back(&MakeWaitPoint("Wait", {-8, 0, 0}));
    // 72 frames are 1.125 s, while eight goods sent 0.1 s apart with a 0.05 s flight need about
    // 0.75 s.
    Frames(64 + 8);  // the first filling has landed
  }

  // A grid shelf of `room` cells at (x, 0, 8), its staff point 1 unit towards the store.
  Shelf& MakeShelf(const std::string& name, float x, int32_t room, Item::ShelfType type = kSnack,
                   bool isFroster = false) {
    engine::GameObject& object = MakeStationObject(name, {x, 0, 8});
    Shelf& shelf = object.AddComponent<Shelf>();
    ItemHolderOptions options;
    // One row and one layer make the capacity equal to `room`.
    options._rowNumber = 1;
    options._columnNumber = room;
    options._layersNumber = 1;
    testing::SetEditorField(shelf, "_options", options);
    std::vector<engine::Ref<StaffTargetPoint>> points{
        engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, {x, 0, 7}))};
    testing::SetEditorField(shelf, "_staffTargetPoints", points);
    testing::SetEditorField(
        shelf, "_zonePurchase",
        engine::Ref<ZonePurchase>(engine::GameObject::Create(name + "Zone").AddComponent<ZonePurchase>()));
    testing::SetEditorField(shelf.Mover(), "_duration", 0.05f);
    testing::SetEditorField(shelf.Mover(), "_delayBetweenGoodsMove", 0.1f);
    shelf.ShelfType = type;
    shelf.isFroster = isFroster;
    object.SetActive(true);
    shelf.InitShelf();
    // Fillers claim shelves from this list, so a shelf is offered to them from here on.
    game->TempShelves.emplace_back(&shelf);
    return shelf;
  }

  void Fill(Shelf& shelf) {
    // The goods take the shelf's own type because the loop ends only when enough of them have been
    // accepted; refused goods would keep it running for ever.
    while (!shelf.IsFull()) {
      Goods& goods = engine::GameObject::Create("Stocked").AddComponent<Goods>();
      goods.SetShelfType(shelf.ShelfType);
      shelf.TryAddGoods(&goods);
    }
  }

  StaffFiller& MakeFiller(int32_t capacity, bool isStaffFill = true, bool searching = true) {
    // The callback runs before the object is activated, so both flags are set when the behaviour
    // wakes. With `searching` false the test calls CheckGoodOfShelf() itself.
    return MakeStaff<StaffFiller>("Filler", {0, 0, 0}, capacity, [&](StaffFiller& filler) {
      filler.isFoundShefl = searching;
      filler.isStaffFill = isStaffFill;
    });
  }

  static int32_t Carried(const StaffFiller& filler) { return filler.Inventory()->ItemsCount(); }
  static bool Heads(const StaffFiller& filler, const ITarget& station) {
    return filler.СurrentTarget.Get() == &station;
  }
  bool IsFree(const Shelf& shelf) const {
    const std::vector<engine::Ref<Shelf>>& free = game->TempShelves;
    return std::any_of(free.begin(), free.end(),
                       [&](const engine::Ref<Shelf>& s) { return s.Get() == &shelf; });
  }

  int Stocked() const {
    return static_cast<int>(std::count_if(
        slots.begin(), slots.end(), [](const engine::Ref<GoodsTargetPoint>& p) { return !p->IsEmpty(); }));
  }

  GoodsGenerator* generator = nullptr;
  GoodSpawner* spawner = nullptr;
  std::vector<engine::Ref<GoodsTargetPoint>> slots;
};

TEST_F(StaffFillerTest, FullShelvesAndDrinkMachinesAreNeverClaimedAndTheOpenShelfIsInTheEnd) {
  // Three shelves must be passed over: two because they are full, and the machine, though empty,
  // because isFroster is set.
  Shelf& full1 = MakeShelf("Full1", -4, 2);
  Shelf& full2 = MakeShelf("Full2", 0, 2);
  Shelf& machine = MakeShelf("Machine", 8, 2, kSnack, true);
  Shelf& open = MakeShelf("Open", 4, 2);
  Fill(full1);
  Fill(full2);
  StaffFiller& filler = MakeFiller(3, true, false);
  int tries = 0;
  // A call may end without a claim, so it is repeated; the cap of 100 turns a search that finds
  // nothing into a failure instead of a hang.
  while (!filler.shelfNeedGood && tries < 100) {
    filler.CheckGoodOfShelf();
    ++tries;
  }
  EXPECT_EQ(filler.shelfNeedGood.Get(), &open);
  EXPECT_GT(tries, 1);
  // A claim takes the shelf off the free list, and the filler goes to the generator before the
  // shelf.
  EXPECT_FALSE(IsFree(open));
  EXPECT_TRUE(IsFree(full1) && IsFree(full2) && IsFree(machine));
  EXPECT_TRUE(Heads(filler, *generator));
  EXPECT_FALSE(filler.isFoundShefl);
}

TEST_F(StaffFillerTest, ACapacityOfFiveTakesFiveInHalfASecondAndLeavesAfterTheSpawnersWait) {
  Shelf& shelf = MakeShelf("Shelf", 4, 8);
  StaffFiller& filler = MakeFiller(5);
  ASSERT_GE(FramesUntil([&] { return Carried(filler) == 1; }, 5.0f), 0);
  EXPECT_TRUE(spawner->IsWaiting(filler));
  // Counting starts at the first good, so four gaps of 0.1 s remain: 0.4 s × 64 = 25.6 frames,
  // inside the bounds of 24 and 30.
  const int taking = FramesUntil([&] { return Carried(filler) == 5; }, 2.0f);
  // Four more at 0.1 s each, give or take the frame rounding.
  EXPECT_GE(taking, 24);
  EXPECT_LE(taking, 30);
  const int leaving = FramesUntil([&] { return Heads(filler, shelf); }, 2.0f);
  EXPECT_GT(leaving, 0);
  // Both spans together run from the first good to the departure, and 66 frames are the spawner's
  // wait of 1 s plus two frames of rounding.
  EXPECT_LE(taking + leaving, 66);
  EXPECT_EQ(Stocked(), 3);
}

TEST_F(StaffFillerTest, FiveGoodsForRoomForThreeFillTheShelfAndTwoAreLostAtTheWaitPoint) {
  Shelf& shelf = MakeShelf("Shelf", 4, 3);
  StaffFiller& filler = MakeFiller(5, false);
  ASSERT_GE(FramesUntil([&] { return Heads(filler, shelf); }, 8.0f), 0);
  EXPECT_EQ(Carried(filler), 5);
  // These references are taken while the goods are still carried, because a reference to a
  // destroyed object tests as null and so tells lost goods from shelved ones.
  std::vector<engine::Ref<Goods>> carried(filler.Inventory()->Items().begin(),
                                          filler.Inventory()->Items().end());
  ASSERT_GE(FramesUntil([&] { return shelf.IsFull(); }, 8.0f), 0);
  // The shelf it arrived at is free for fillers again.
  EXPECT_TRUE(IsFree(shelf));
  // Both conditions are needed: the filler also reaches a target at the shelf, but there it still
  // holds the two goods that did not fit.
  ASSERT_GE(FramesUntil([&] { return filler.IsReachedTarget && Carried(filler) == 0; }, 8.0f), 0);
  // Only at the wait point.
  testing::ExpectNear(filler.GetTransform().Position(), {-8, 0, 0}, 0.1f);
  Frames(2);
  EXPECT_EQ(std::count_if(carried.begin(), carried.end(), [](const engine::Ref<Goods>& g) { return !g; }), 2);
  EXPECT_EQ(shelf.GoodsCount(), 3);
  // Without isStaffFill it does one job and stays.
  EXPECT_FALSE(filler.isFoundShefl);
  const engine::Vector3 waiting = filler.GetTransform().Position();
  Frames(3 * 64);
  testing::ExpectNear(filler.GetTransform().Position(), waiting, 1e-4f);
}

TEST_F(StaffFillerTest, WithIsStaffFillTheSearchResumesAtTheWaitPoint) {
  MakeShelf("Shelf", 4, 3);
  StaffFiller& filler = MakeFiller(3, true);
  // The flag starts out true, so waiting for it at once would succeed on frame 0. Waiting for the
  // claim first makes the next wait see a new search.
  ASSERT_GE(FramesUntil([&] { return filler.shelfNeedGood; }, 2.0f), 0);
  EXPECT_FALSE(filler.isFoundShefl);
  ASSERT_GE(FramesUntil([&] { return filler.isFoundShefl; }, 15.0f), 0);
  EXPECT_EQ(Carried(filler), 0);
}

TEST_F(StaffFillerTest, WithoutAGeneratorOrAWaitPointTheShelfStaysFreeForOthers) {
  Shelf& juice = MakeShelf("Juice", 4, 3, Item::ShelfType::Juice);
  StaffFiller& filler = MakeFiller(3, true, false);
  while (!filler.shelfNeedGood) filler.CheckGoodOfShelf();
  // No generator offers juice, so the shelf is remembered in shelfNeedGood but stays on the free
  // list and no route is planned.
  EXPECT_TRUE(IsFree(juice));
  EXPECT_TRUE(filler.Targets().empty());
  EXPECT_FALSE(filler.isFoundShefl);

  game->TempShelves.clear();
  Shelf& snack = MakeShelf("Snack", -4, 3);
  // Now the generator matches, and the missing wait point alone stops the plan.
  game->StaffWaitPoints.clear();
  filler.CheckGoodOfShelf();
  EXPECT_EQ(filler.shelfNeedGood.Get(), &snack);
  EXPECT_TRUE(IsFree(snack));
  EXPECT_TRUE(filler.Targets().empty());
  EXPECT_THAT(Messages(engine::LogLevel::Error), Contains(HasSubstr("StaffWaitPoints")));
}

}  // namespace
}  // namespace Kestrolane
