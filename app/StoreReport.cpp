/*
 * Builds the store's figures by comparing the game's state with what was seen before. Observe
 * takes the wallet's change, follows the bonus pickups and hooks one callback onto the money
 * notice of each desk, table and booth. Those callbacks count payments while the game runs,
 * between two calls of Observe. The last seen values are kept by instance id, so an object met
 * again is compared and not counted as new. Zones, stars and quests are read afresh whenever they
 * are asked for.
 */
#include "app/StoreReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Bonus/TriggerBonus.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/StarLevelSystem.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace store::app {

namespace {

// A second of the store's 90 frames a second.
constexpr int64_t kPickupSearchFrames = 90;

}  // namespace

void StoreReport::Observe() {
  if (auto* money = Kestrolane::GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney")) {
    const int32_t now = money->Value();
    // The first reading only sets the base, so the opening balance is not earned. From 100 to 130
    // to 110 gives 30 earned and 20 spent. A gain and a payment within one frame show only their
    // difference.
    if (_seenMoney) {
      if (now > _money) _earned += now - _money;
      if (now < _money) _spent += _money - now;
    }
    _seenMoney = true;
    _money = now;
  }
  FollowPickups();
  // Searches run on frames 0, 90, 180 and so on; a pickup placed on frame 91 is first counted on
  // frame 180.
  if (_frames++ % kPickupSearchFrames == 0) FindPickups();
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  if (game == nullptr) return;
  for (const engine::Ref<Kestrolane::Cashier>& ref : game->CashRegisters()) {
    Kestrolane::Cashier* desk = ref.Get();
    // One callback for each desk: a second one would count its payments twice.
    if (desk == nullptr || _desks.contains(desk->InstanceId())) continue;
    // The pile a desk brings back from the save is no payment of this run.
    auto heard = std::make_unique<Desk>();
    heard->desk = ref;
    heard->money = desk->MoneyReal();
    // This points at the heap object itself, so it stays valid when the owning pointer moves into
    // the map.
    Desk* entry = heard.get();
    // A rise counts as one payment whatever its size. A fall must lower the base too: after 20, 25
    // and a collection down to 15, the next payment to 20 is seen as a rise only because 15 was
    // stored.
    heard->heard = [this, entry](int32_t money, int32_t) {
      if (money > entry->money) ++_served;
      entry->money = money;
    };
    desk->MoneyInscrease += heard->heard;
    _desks.emplace(desk->InstanceId(), std::move(heard));
  }
  FollowStations(*game);
}

// The callback keeps a reference to `count`, so the counter must live as long as the subscription;
// the callers pass members of this report. The station type has to be a GoodsHolder with the same
// money notice as a desk.
template <class T>
void StoreReport::Hear(T& station, int32_t& count) {
  if (_stationPiles.contains(station.InstanceId())) return;
  // As at the desks, the pile brought back from the save is no payment of this run.
  auto heard = std::make_unique<HeardPile>();
  heard->station = engine::Ref<Kestrolane::GoodsHolder>(&station);
  heard->money = station.MoneyReal();
  HeardPile* entry = heard.get();
  heard->heard = [entry, &count](int32_t money, int32_t) {
    if (money > entry->money) ++count;
    entry->money = money;
  };
  station.MoneyInscrease += heard->heard;
  _stationPiles.emplace(station.InstanceId(), std::move(heard));
}

void StoreReport::FollowStations(const Kestrolane::Game& game) {
  for (const engine::Ref<Kestrolane::Table>& ref : game.Tables()) {
    if (Kestrolane::Table* table = ref.Get()) Hear(*table, _stations.meals);
  }
  for (const engine::Ref<Kestrolane::ExperienceBooth>& ref : game.ExperienceBooths()) {
    if (Kestrolane::ExperienceBooth* booth = ref.Get()) Hear(*booth, _stations.stays);
  }
  // A stand fills itself when it opens, before the first frame that sees it; customers take carts,
  // only the player brings them.
  for (const engine::Ref<Kestrolane::ParkCart>& ref : game.ParkCarts()) {
    const Kestrolane::ParkCart* stand = ref.Get();
    if (stand == nullptr) continue;
    // The first sight of a stand stores its count and adds nothing. After that, 3 to 5 carts adds
    // 2, while 5 to 4 only moves the base.
    const auto [seen, first] = _standCarts.try_emplace(stand->InstanceId(), stand->Count());
    if (!first && stand->Count() > seen->second) _stations.cartsReturned += stand->Count() - seen->second;
    seen->second = stand->Count();
  }
  // Garbage leaves the player's stack only into a bin.
  auto* playerRef = Kestrolane::GlobalSO::GetSO<Kestrolane::ScriptablePlayer>("SO_PlayerRef");
  const Kestrolane::Player* player = playerRef != nullptr ? playerRef->Value().Get() : nullptr;
  const Kestrolane::Inventory* stack = player != nullptr ? player->Inventory() : nullptr;
  int32_t garbage = 0;
  if (stack != nullptr) {
    for (const engine::Ref<Kestrolane::Goods>& goods : stack->Items()) {
      const Kestrolane::Goods* item = goods.Get();
      garbage += item != nullptr && item->GetShelfType() == Kestrolane::Item::ShelfType::Trash ? 1 : 0;
    }
  }
  // Going from 3 pieces to 1 adds 2; picking up more only raises the base.
  if (garbage < _garbageCarried) _stations.binned += _garbageCarried - garbage;
  _garbageCarried = garbage;
}

// The callbacks point into this object and its entries, so a station that outlives the report must
// not keep them. Stations already gone have an empty reference and are skipped.
StoreReport::~StoreReport() {
  for (auto& [id, entry] : _desks) {
    if (Kestrolane::Cashier* desk = entry->desk.Get()) desk->MoneyInscrease -= entry->heard;
  }
  for (auto& [id, entry] : _stationPiles) {
    if (Kestrolane::GoodsHolder* station = entry->station.Get()) station->MoneyInscrease -= entry->heard;
  }
}

// Each call walks the whole active scene, and ProgressLine does so twice, so this is meant for
// occasional lines and not for each frame.
std::vector<StoreReport::Zone> StoreReport::Zones() const {
  std::vector<Zone> zones;
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    for (const Kestrolane::ZonePurchase* zone :
         scene.Root(i).GetGameObject().GetComponentsInChildren<Kestrolane::ZonePurchase>(true)) {
      zones.push_back({zone->Id(), zone->IsUnlocked});
    }
  }
  return zones;
}

int32_t StoreReport::OpenZones() const {
  int32_t open = 0;
  for (const Zone& zone : Zones()) open += zone.open ? 1 : 0;
  return open;
}

int32_t StoreReport::Level() const {
  const Kestrolane::StarLevelSystem* stars = Kestrolane::StarLevelSystem::instance();
  return stars != nullptr ? stars->currentLevel : 0;
}

int32_t StoreReport::Stars() const {
  if (const Kestrolane::StarLevelSystem* stars = Kestrolane::StarLevelSystem::instance())
    return stars->currentStars;
  Kestrolane::SaveSystem* save = Kestrolane::SaveSystem::Instance();
  if (save == nullptr) return 0;
  const std::vector<int32_t>& stars = save->Data.StartLevelData;
  const size_t level = static_cast<size_t>(save->LevelGame);
  // The sign is tested on the original value because a negative level turns into a huge index.
  // Level 2 in a record of two entries gives 0.
  return save->LevelGame >= 0 && level < stars.size() ? stars[level] : 0;
}

void StoreReport::FindPickups() {
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    // Only active pickups are searched; an inactive one is counted when a later search finds it
    // active.
    for (Kestrolane::TriggerBonus* pickup :
         scene.Root(i).GetGameObject().GetComponentsInChildren<Kestrolane::TriggerBonus>(false)) {
      if (_livePickups.contains(pickup->InstanceId())) continue;
      _livePickups.emplace(pickup->InstanceId(), Pickup{engine::Ref<Kestrolane::TriggerBonus>(pickup),
                                                        pickup->typeBonus, pickup->Duration()});
      // The kind is used directly as an index into a list of three entries, so a further kind
      // needs a longer list.
      ++_pickups[static_cast<size_t>(pickup->typeBonus)].placed;
    }
  }
}

void StoreReport::FollowPickups() {
  for (auto it = _livePickups.begin(); it != _livePickups.end();) {
    if (const Kestrolane::TriggerBonus* pickup = it->second.pickup.Get()) {
      // The last reading decides the outcome once the pickup is gone. With frames of about 0.011
      // seconds, one last seen at 4.2 counts as taken and one at 0.005 as run out.
      it->second.timeLeft = pickup->Duration();
      ++it;
      continue;
    }
    // One that runs out is removed in the frame its time passes below 0, so it was last seen with
    // less than a frame left; one taken still had more.
    if (it->second.timeLeft > engine::Runtime::Current().GetTime().DeltaTime())
      ++_pickups[static_cast<size_t>(it->second.kind)].taken;
    // Erasing returns the next entry, which is why the loop advances by hand.
    it = _livePickups.erase(it);
  }
}

StoreReport::Quests StoreReport::DailyQuests() {
  Quests quests;
  const Kestrolane::DailyQuestSystem* system = Kestrolane::DailyQuestSystem::instance();
  if (system == nullptr) return quests;
  for (const Kestrolane::DailyQuestSystem::DailyQuestState& quest : system->dailyQuests) {
    ++quests.count;
    // A quest that is both completed and claimed counts in both numbers.
    quests.done += quest.isCompleted ? 1 : 0;
    quests.claimed += quest.isClaimed ? 1 : 0;
  }
  return quests;
}

// Money and payments are those of the last Observe, while the zones are read at the moment of the
// call.
std::string StoreReport::ProgressLine(double seconds) const {
  const int64_t whole = static_cast<int64_t>(seconds + 0.5);
  char line[160];
  std::snprintf(line, sizeof line, "t=%02lld:%02lld money=%d zones=%d/%zu served=%d",
                static_cast<long long>(whole / 60), static_cast<long long>(whole % 60), _money, OpenZones(),
                Zones().size(), _served);
  return line;
}

}  // namespace store::app
