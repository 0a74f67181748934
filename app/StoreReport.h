#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace store::app {

// What a run shows of the store, read frame by frame from the game's public state: the wallet
// ("SO_PlayerMoney") with what was earned and spent, the zones bought or opened, and the payments
// the cash desks took. It changes nothing in the game.
class StoreReport {
 public:
  struct Zone {
    int32_t id = 0;
    bool open = false;
  };

  // Reads the frame's state; call once after every step.
  void Observe();

  int32_t Money() const { return _money; }
  int64_t Earned() const { return _earned; }
  int64_t Spent() const { return _spent; }
  int32_t Served() const { return _served; }
  // The store's zones in scene order, the inactive ones included.
  std::vector<Zone> Zones() const;
  int32_t OpenZones() const;
  // The stars of the store open now in the save record, 0 without one.
  int32_t Stars() const;

  // "t=03:00 money=145 zones=4/9 served=7"
  std::string ProgressLine(double seconds) const;

 private:
  bool _seenMoney = false;
  int32_t _money = 0;
  int64_t _earned = 0;
  int64_t _spent = 0;
  int32_t _served = 0;
  // The money each desk held last frame, by instance id.
  std::unordered_map<int64_t, int32_t> _deskMoney;
};

}  // namespace store::app
