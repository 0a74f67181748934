#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/Bonus/ManagerBonus.h"

namespace Kestrolane {
class Cashier;
class Game;
class GoodsHolder;
class TriggerBonus;
}  // namespace Kestrolane

namespace store::app {

// What a run shows of the store, read frame by frame from the game's public state: the wallet
// ("SO_PlayerMoney") with what was earned and spent, the zones bought or opened, the payments the
// cash desks took, and what the tables, booths, bins and cart stands saw. It changes nothing in the
// game.
class StoreReport {
 public:
  struct Zone {
    int32_t id = 0;
    bool open = false;
  };
  // The day's quests of the quest system (none without one).
  struct Quests {
    int32_t count = 0;
    int32_t done = 0;
    int32_t claimed = 0;
  };
  // What the stations beside the desks saw: customers paid after eating at a table (meals) or
  // resting in a booth (stays), garbage the player threw into a bin, carts put back on a stand.
  struct Stations {
    int32_t meals = 0;
    int32_t stays = 0;
    int32_t binned = 0;
    int32_t cartsReturned = 0;
  };
  // Bonus pickups of one kind seen on the floor, and those removed before their time ran out.
  struct Pickups {
    int32_t placed = 0;
    int32_t taken = 0;
  };

  StoreReport() = default;
  ~StoreReport();
  StoreReport(const StoreReport&) = delete;
  StoreReport& operator=(const StoreReport&) = delete;

  // Reads the frame's state; call once after every step.
  void Observe();

  int32_t Money() const { return _money; }
  int64_t Earned() const { return _earned; }
  int64_t Spent() const { return _spent; }
  int32_t Served() const { return _served; }
  // The store's zones in scene order, the inactive ones included.
  std::vector<Zone> Zones() const;
  int32_t OpenZones() const;
  // The store's stars and star level (from its star levels, else the stars of the save record; 0
  // without either).
  int32_t Stars() const;
  int32_t Level() const;
  static Quests DailyQuests();
  // By kind, in the order of ManagerBonus::TypeBonus.
  const std::vector<Pickups>& BonusPickups() const { return _pickups; }
  const Stations& StationCounts() const { return _stations; }

  // "t=03:00 money=145 zones=4/9 served=7"
  std::string ProgressLine(double seconds) const;

 private:
  bool _seenMoney = false;
  int32_t _money = 0;
  int64_t _earned = 0;
  int64_t _spent = 0;
  int32_t _served = 0;
  // Each desk registered with the coordinator is heard from its first frame: its money rises only
  // by a payment (a collection lowers it step by step, each step its own notice).
  struct Desk {
    engine::Ref<Kestrolane::Cashier> desk;
    engine::Action<int32_t, int32_t> heard;
    int32_t money = 0;
  };
  std::unordered_map<int32_t, std::unique_ptr<Desk>> _desks;

  // Tables and booths are heard as the desks are, each payment counting one for its counter; the
  // player's garbage and the stands' carts are counted from frame to frame.
  void FollowStations(const Kestrolane::Game& game);
  struct HeardPile {
    engine::Ref<Kestrolane::GoodsHolder> station;
    engine::Action<int32_t, int32_t> heard;
    int32_t money = 0;
  };
  template <class T>
  void Hear(T& station, int32_t& count);
  std::unordered_map<int32_t, std::unique_ptr<HeardPile>> _stationPiles;
  std::unordered_map<int32_t, int32_t> _standCarts;
  int32_t _garbageCarried = 0;
  Stations _stations;

  // New pickups are looked for once a second (they live far longer); the ones found are followed
  // every frame, so the frame one is removed is known with the time it had left.
  void FindPickups();
  void FollowPickups();
  struct Pickup {
    engine::Ref<Kestrolane::TriggerBonus> pickup;
    Kestrolane::ManagerBonus::TypeBonus kind;
    float timeLeft = 0.0f;
  };
  std::unordered_map<int32_t, Pickup> _livePickups;
  std::vector<Pickups> _pickups = std::vector<Pickups>(3);
  int64_t _frames = 0;
};

}  // namespace store::app
