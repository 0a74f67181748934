#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace Kestrolane {

// An amount of money shown on a pad or a counter, with a notice when it is shown anew.
class Wallet {
 public:
  // A negative start amount holds 0.
  explicit Wallet(int32_t money) : _money(money < 0 ? 0 : money) {}

  int32_t Money() const { return _money; }
  bool HaveMoney() const { return _money > 0; }

  // Shows `value` as it is (a pad may show a negative rest) and raises MoneyChanged.
  void ShowMoneyAtZone(int32_t value) {
    _money = value;
    MoneyChanged.Raise();
  }

  engine::Event<> MoneyChanged;

 private:
  int32_t _money = 0;
};

}  // namespace Kestrolane
