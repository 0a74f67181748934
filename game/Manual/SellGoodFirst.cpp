/*
 * Supplies the cash desk's SellGoodFirst event to HintStep, which does the rest.
 */
#include "game/Manual/SellGoodFirst.h"

#include "game/Interaction/Cashier.h"

namespace Kestrolane {

engine::Event<>* SellGoodFirst::Notice() const {
  Cashier* desk = _cashier.Get();
  return desk != nullptr ? &desk->SellGoodFirst : nullptr;
}

}  // namespace Kestrolane
