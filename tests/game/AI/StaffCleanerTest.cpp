/*
 * Plays whole cleaning trips in simulated frames and checks where a cleaner heads, what it carries
 * and which station holds it. The fixture sets the shared timings and the bin; the Make helpers
 * then place stations and add them to the lists of `game`, where the cleaner's search finds them.
 * A target comes from CheckTableDirty, from the periodic search or from Init. On arrival the
 * station takes hold of the cleaner, times its garbage and hands it over, and the cleaner goes on
 * to more dirt or to the bin. Time runs at 64 frames a second, which the frame counts and limits
 * rely on.
 */
#include "game/AI/StaffCleaner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Config/TableConfig.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Item/Goods.h"
#include "tests/game/AI/StaffFixture.h"

namespace Kestrolane {
namespace {

// Sets the number of garbage entries directly, without creating any Goods. That is enough for the
// search, which asks whether a booth is dirty, but such a booth has nothing to hand over.
class LitteredBooth : public ExperienceBooth {
 public:
  void Litter(size_t garbage) { _listGarbage.resize(garbage); }
};

// Cleaners searching every 0.5 s over tables whose garbage takes 1 s to collect and 0.2 s more to
// hand over, and a bin at (0, 0, -10).
class StaffCleanerTest : public testing::StaffTest {
 protected:
  StaffCleanerTest() {
    // Written before any table or booth is made, because MakeTable and MakeDirtyBooth load this
    // template as the prefab of their garbage.
    Write(
        "templates/TableTrash.template.json",
        R"({"objects": [{"name": "TableTrash", "components": [{"type": "Goods", "fields": {"_shelfType": 4, "_itemType": 37}}]}]})");
    auto config = std::make_shared<TableConfig>();
    config->TimeEat = 0.5f;
    config->TimeCollectGarbage = 1.0f;
    game->TableConfig = config;
    engine::GameObject& bin = MakeStationObject("Bin", {0, 0, -10});
    trash = &bin.AddComponent<Trash>();
    trash->_staffTargetPoints.emplace_back(&MakeStaffPoint(bin, {0, 0, -9}));
    // Short moves, about 3 frames each with 0.1 s between pieces, keep the transfers small beside
    // the walking and collecting times.
    testing::SetEditorField(trash->Mover(), "_duration", 0.05f);
    testing::SetEditorField(trash->Mover(), "_delayBetweenGoodsMove", 0.1f);
    // Switched on last, once the staff point and the mover timings are in place.
    bin.SetActive(true);
    game->trash = engine::Ref<Trash>(trash);
  }

  // A table at `position` with its staff point 1 unit along x, `pieces` garbage pieces on it.
  Table& MakeTable(const std::string& name, engine::Vector3 position, int pieces = 1, bool isChair = false) {
    // The order matters: points, timings and prefab are set first, then the object is switched on,
    // and only then are the pieces added, one SetStatusDirty call for each. The table joins the
    // list of `game` at the end, from where a search can pick it.
    engine::GameObject& object = MakeStationObject(name, position);
    Table& table = object.AddComponent<Table>();
    std::vector<engine::Ref<StaffTargetPoint>> points{
        engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, position + engine::Vector3(1, 0, 0)))};
    testing::SetEditorField(table, "_staffPoints", points);
    testing::SetEditorField(table.Mover(), "_duration", 0.05f);
    testing::SetEditorField(table.Mover(), "_delayBetweenGoodsMove", 0.1f);
    table._prefab = engine::Resources::Load<engine::Template>("templates/TableTrash");
    table.timeStaffWait = 0.2f;
    table.isChair = isChair;
    object.SetActive(true);
    for (int i = 0; i < pieces; ++i) table.SetStatusDirty(Item::ItemType::Coke);
    game->Tables().emplace_back(&table);
    return table;
  }

  // A booth for search tests only: it has no prefab or timings, and its staff point lies at the
  // booth itself. Use MakeDirtyBooth when a cleaner should really collect something.
  LitteredBooth& MakeBooth(const std::string& name, engine::Vector3 position, size_t garbage) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    LitteredBooth& booth = object.AddComponent<LitteredBooth>();
    booth.Litter(garbage);
    std::vector<engine::Ref<StaffTargetPoint>> points{
        engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, position))};
    testing::SetEditorField(booth, "_staffTargetPoints", points);
    game->ExperienceBooths().emplace_back(&booth);
    return booth;
  }

  // A booth with its trigger at `position` under a zone object named `zone`, its staff point 1 unit
  // along x, `pieces` garbage pieces on it; a cleaner waits 0.2 s before taking one.
  ExperienceBooth& MakeDirtyBooth(const std::string& zone, engine::Vector3 position, int pieces = 1) {
    // The name of this parent is what the cleaner logs as its place when it searches on from the
    // booth, as in "CheckTableDirty at ZoneB".
    engine::GameObject& parent = engine::GameObject::Create(zone);
    engine::GameObject& object = MakeStationObject(zone + "Booth", position);
    object.GetTransform().SetParent(&parent.GetTransform(), true);
    ExperienceBooth& booth = object.AddComponent<ExperienceBooth>();
    std::vector<engine::Ref<StaffTargetPoint>> points{
        engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, position + engine::Vector3(1, 0, 0)))};
    testing::SetEditorField(booth, "_staffTargetPoints", points);
    testing::SetEditorField(booth.Mover(), "_duration", 0.05f);
    testing::SetEditorField(booth.Mover(), "_delayBetweenGoodsMove", 0.1f);
    booth._prefab = engine::Resources::Load<engine::Template>("templates/TableTrash");
    booth.timeStaffWait = 0.2f;
    object.SetActive(true);
    for (int i = 0; i < pieces; ++i) booth.SetStatusDirty();
    game->ExperienceBooths().emplace_back(&booth);
    return booth;
  }

  // The default capacity leaves room for several pieces; a test that needs a full stack passes 1
  // and adds one piece. The search interval is shortened in the setup callback.
  StaffCleaner& MakeCleaner(const std::string& name, engine::Vector3 position, int32_t capacity = 3) {
    return MakeStaff<StaffCleaner>(name, position, capacity,
                                   [](StaffCleaner& cleaner) { cleaner._timeInterval = 0.5f; });
  }

  // A loose piece that belongs to no station, for tests that put it straight into a cleaner's
  // stack.
  Goods& MakeGarbage() {
    Goods& goods = engine::GameObject::Create("Garbage").AddComponent<Goods>();
    goods.SetShelfType(Item::ShelfType::Trash);
    return goods;
  }

  static bool Heads(const StaffCleaner& cleaner, const ITarget& station) {
    // Compares identity, not kind, so two tables are told apart. The first letter of the member
    // name is the Cyrillic one that looks like a Latin C; typed with the Latin letter the name
    // does not match.
    return cleaner.СurrentTarget.Get() == &station;
  }
  static int32_t Carried(const StaffCleaner& cleaner) { return cleaner.Inventory()->ItemsCount(); }

  Trash* trash = nullptr;
};

// BoothC is last in the list but has no garbage, so it is passed over and BoothB, the last dirty
// one, wins over BoothA. The dirty table is found by its own search, yet CheckTableDirty prefers
// the booth.
TEST_F(StaffCleanerTest, BoothsComeBeforeTablesAndTheLastDirtyOneFirst) {
  MakeBooth("BoothA", {-5, 0, 5}, 1);
  LitteredBooth& later = MakeBooth("BoothB", {5, 0, 5}, 1);
  MakeBooth("BoothC", {8, 0, 5}, 0);
  Table& table = MakeTable("Table", {6, 0, 0});
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  Frames(1);
  EXPECT_EQ(cleaner.FindExperienceBoothDirty(), &later);
  EXPECT_EQ(cleaner.FindTableDirty(), &table);
  cleaner.CheckTableDirty();
  EXPECT_TRUE(Heads(cleaner, later));
  // Found at once: no search waits, and the periodic search stays off for the station to decide.
  EXPECT_FALSE(cleaner.IsSearching());
}

TEST_F(StaffCleanerTest, AFullStackAtThePeriodicSearchGoesToTheBinWhichStartsTheSearchOnceEmpty) {
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0}, 1);
  Goods& garbage = MakeGarbage();
  ASSERT_TRUE(cleaner.Inventory()->TryAddGoods(&garbage));
  // This reference turns false once the object is destroyed, which is how the end of the test sees
  // that the bin got rid of the piece.
  const engine::Ref<Goods> carried(garbage);
  Frames(1);
  // The interval of 0.5 s is 32 frames, one of which has already run. At least 28 more shows that
  // the cleaner waited for the periodic search; the small margin allows for frame rounding.
  // FramesUntil returns the number of frames it took, so a check against 0 elsewhere only asks
  // that the limit was met.
  ASSERT_GE(FramesUntil([&] { return Heads(cleaner, *trash); }, 1.0f), 28);
  ASSERT_GE(FramesUntil([&] { return Carried(cleaner) == 0; }, 5.0f), 0);
  // Nothing is dirty: the search waits, frame by frame.
  EXPECT_TRUE(cleaner.IsSearching());
  // The stack is empty before the piece is gone: 8 frames, 0.125 s, let the 0.05 s move into the
  // bin finish.
  Frames(8);
  EXPECT_FALSE(carried);
}

TEST_F(StaffCleanerTest, WithNoDirtItStandsStillAndTakesTheFirstStationThatTurnsDirty) {
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  // 40 frames are 0.625 s, past the first periodic search at 0.5 s, which finds nothing and leaves
  // the cleaner waiting.
  Frames(40);
  EXPECT_TRUE(cleaner.IsSearching());
  EXPECT_FALSE(cleaner.isFoundTable);
  Frames(64);
  testing::ExpectNear(cleaner.GetTransform().Position(), {0, 0, 0}, 1e-5f);
  // While waiting, the cleaner looks again in each frame, so one frame is enough to notice the new
  // table.
  Table& table = MakeTable("Table", {6, 0, 0});
  Frames(1);
  EXPECT_TRUE(Heads(cleaner, table));
  // The search had waited: its end switches the periodic search back on.
  EXPECT_FALSE(cleaner.IsSearching());
  EXPECT_TRUE(cleaner.isFoundTable);
}

TEST_F(StaffCleanerTest, ACleanerAtTheTableOfThePlayerSearchesAgainAndCleansItOnceThePlayerLeft) {
  Table& table = MakeTable("Table", {6, 0, 0});
  Player& player = MakePlayer(
      3, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
  // Goods on top of its stack keep the player from taking the garbage itself.
  Goods& goods = engine::GameObject::Create("Goods").AddComponent<Goods>();
  goods.SetShelfType(Item::ShelfType::Snack);
  player.Inventory()->TryAddGoods(&goods);
  player.GetTransform().SetPosition({6, 0, -1});
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  // Called directly to skip the 0.5 s wait for the periodic search.
  cleaner.CheckTableDirty();
  ASSERT_TRUE(Heads(cleaner, table));
  Frames(4 * 64);
  // Four seconds are longer than the walk and the collecting together, so it is the player's
  // presence, not lack of time, that leaves the piece there and the table without a cleaner.
  EXPECT_EQ(table.StaffCleanerTemp(), nullptr);
  EXPECT_EQ(table.Garbage().size(), 1u);
  // Far outside the table's reach; the cleaner now gets served without any further call from the
  // test.
  player.GetTransform().SetPosition({20, 0, 20});
  ASSERT_GE(FramesUntil([&] { return table.Garbage().empty(); }, 6.0f), 0);
  // The garbage list empties when the piece sets off, so at this moment it may still be on its
  // way, with the cleaner held by the table, or already be in the stack.
  EXPECT_TRUE(table.StaffCleanerTemp() == &cleaner || Carried(cleaner) == 1);
  // The last dirty table cleaned, the cleaner empties its stack at the bin.
  EXPECT_TRUE(Heads(cleaner, *trash));
  EXPECT_GE(FramesUntil([&] { return Carried(cleaner) == 0; }, 8.0f), 0);
}

TEST_F(StaffCleanerTest, ABoothTimesItsGarbageHandsItOverAndSendsTheCleanerToTheNextDirtyBooth) {
  ExperienceBooth& first = MakeDirtyBooth("ZoneA", {-6, 0, 0});
  ExperienceBooth& last = MakeDirtyBooth("ZoneB", {6, 0, 0});
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  cleaner.CheckTableDirty();
  ASSERT_TRUE(Heads(cleaner, last));
  // 1.25 s of walking, then 1 s before the timer starts and 1.2 s on it: nothing goes before.
  Frames(3 * 64);
  // Three seconds have passed of 1.25 + 1 + 1.2 = 3.45: the booth already holds the cleaner, but
  // the piece has not moved yet.
  EXPECT_EQ(last.StaffCleanerTemp(), &cleaner);
  EXPECT_EQ(last.Garbage().size(), 1u);
  ASSERT_GE(FramesUntil([&] { return Carried(cleaner) == 1; }, 2.0f), 0);
  EXPECT_FALSE(last.isDirty());
  // The other booth is still dirty: the cleaner searches on from here, and says where it was.
  EXPECT_TRUE(Heads(cleaner, first));
  const std::vector<std::string> messages = log.Messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "CheckTableDirty at ZoneB"), messages.end());
  // The first piece is still in the stack: with room for three, the cleaner visits the second
  // booth before the bin. Having left, it must no longer be held by the first.
  ASSERT_GE(FramesUntil([&] { return Carried(cleaner) == 2; }, 8.0f), 0);
  EXPECT_EQ(last.StaffCleanerTemp(), nullptr);
  // No booth is dirty any more: to the bin.
  EXPECT_TRUE(Heads(cleaner, *trash));
  EXPECT_GE(FramesUntil([&] { return Carried(cleaner) == 0; }, 8.0f), 0);
}

// The booth counterpart of the table test with the player, with the same distances and the same
// blocked stack.
TEST_F(StaffCleanerTest, ACleanerAtTheBoothOfThePlayerSearchesAgainAndCleansItOnceThePlayerLeft) {
  ExperienceBooth& booth = MakeDirtyBooth("Zone", {6, 0, 0});
  Player& player = MakePlayer(
      3, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
  // Goods on top of its stack keep the player from taking the garbage itself.
  Goods& goods = engine::GameObject::Create("Goods").AddComponent<Goods>();
  goods.SetShelfType(Item::ShelfType::Snack);
  player.Inventory()->TryAddGoods(&goods);
  player.GetTransform().SetPosition({6, 0, -1});
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  cleaner.CheckTableDirty();
  ASSERT_TRUE(Heads(cleaner, booth));
  Frames(5 * 64);
  // An undisturbed pick-up over this distance takes about 3.45 s, so after 5 s only the player can
  // be the reason that the piece is still there.
  EXPECT_EQ(booth.StaffCleanerTemp(), nullptr);
  EXPECT_EQ(booth.Garbage().size(), 1u);
  EXPECT_EQ(Carried(cleaner), 0);
  player.GetTransform().SetPosition({20, 0, 20});
  ASSERT_GE(FramesUntil([&] { return booth.Garbage().empty(); }, 6.0f), 0);
  EXPECT_EQ(Carried(cleaner), 1);
  EXPECT_TRUE(Heads(cleaner, *trash));
}

TEST_F(StaffCleanerTest, TwoPiecesAtATableAreBothTakenThenTheBin) {
  // Pieces are handed over one at a time, each with its own wait. After the first, the table is
  // still dirty and becomes the target again, although the cleaner has not left it and no new
  // arrival takes place.
  Table& table = MakeTable("Table", {6, 0, 0}, 2);
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  cleaner.CheckTableDirty();
  ASSERT_GE(FramesUntil([&] { return Carried(cleaner) == 1; }, 6.0f), 0);
  // Re-sent to the table it stands in, it is served again.
  EXPECT_TRUE(Heads(cleaner, table));
  ASSERT_GE(FramesUntil([&] { return Carried(cleaner) == 2; }, 6.0f), 0);
  EXPECT_TRUE(table.Garbage().empty());
  EXPECT_TRUE(Heads(cleaner, *trash));
  EXPECT_GE(FramesUntil([&] { return Carried(cleaner) == 0; }, 8.0f), 0);
}

TEST_F(StaffCleanerTest, OneCleanerLeavingItsTableKeepsAnothersDelayedStart) {
  Table& first = MakeTable("First", {6, 0, 0});
  Table& second = MakeTable("Second", {-6, 0, 0});
  // Both cleaners start on the staff points of their tables, 6 + 1 = 7 and -6 + 1 = -5, so no
  // walking blurs the timing.
  StaffCleaner& stays = MakeCleaner("Stays", {7, 0, 0});
  StaffCleaner& leaves = MakeCleaner("Leaves", {-5, 0, 0});
  Frames(1);
  // Init sends each cleaner to a table of its own; a search would send both to the same one, the
  // last dirty table.
  stays.Init(StaffCleaner::GenerateTargetsTable(&first));
  leaves.Init(StaffCleaner::GenerateTargetsTable(&second));
  ASSERT_GE(FramesUntil([&] { return first.StaffCleanerTemp() && second.StaffCleanerTemp(); }, 1.0f), 0);
  // Leaves while both tables are still in the delay before their timers start. Only the second
  // table's delay may be cancelled; the first must still begin timing within 1.2 s.
  leaves.GoToTrash();
  ASSERT_GE(FramesUntil([&] { return second.StaffCleanerTemp() == nullptr; }, 1.0f), 0);
  EXPECT_GE(FramesUntil([&] { return first.IsCollectorTimed(); }, 1.2f), 0);
}

TEST_F(StaffCleanerTest, IsCleanPlaysWhileCleaningATableAndNeverAtAChair) {
  // The second round is set 10 units away along z, clear of the table left over from the first.
  for (bool isChair : {false, true}) {
    SCOPED_TRACE(isChair);
    Table& table = MakeTable(isChair ? "Chair" : "Table", {6, 0, isChair ? 10.0f : 0.0f}, 1, isChair);
    StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, isChair ? 10.0f : 0.0f});
    const engine::Animator& animator = *cleaner.GetComponent<engine::Animator>();
    cleaner.Init(StaffCleaner::GenerateTargetsTable(&table));
    bool played = false;
    FramesUntil(
        [&] {
          // Sampled in every frame, because the flag is on only during the cleaning and is off
          // again when the garbage is gone.
          played = played || animator.GetBool("IsClean");
          return table.Garbage().empty();
        },
        6.0f);
    EXPECT_TRUE(table.Garbage().empty());
    EXPECT_EQ(played, !isChair);
    EXPECT_FALSE(animator.GetBool("IsClean"));
    // The loop shares one fixture: the old cleaner is switched off and the table list emptied, so
    // that the next round deals only with its own pair.
    cleaner.GetGameObject().SetActive(false);
    game->Tables().clear();
  }
}

TEST_F(StaffCleanerTest, DisablingACleanerDestroysWhatItCarries) {
  StaffCleaner& cleaner = MakeCleaner("Cleaner", {0, 0, 0});
  Goods& garbage = MakeGarbage();
  cleaner.Inventory()->TryAddGoods(&garbage);
  const engine::Ref<Goods> carried(garbage);
  Frames(1);
  // Switching off the object must clear the stack and destroy the pieces, or they would be left in
  // the scene with no owner. The two frames that follow give the destruction time to take effect
  // before the reference is checked.
  cleaner.GetGameObject().SetActive(false);
  Frames(2);
  EXPECT_FALSE(carried);
  EXPECT_EQ(Carried(cleaner), 0);
}

}  // namespace
}  // namespace Kestrolane
