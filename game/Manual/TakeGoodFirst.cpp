/*
 * Supplies the generator's TakeGoodFirst event as the step's notice, or null when there is no
 * generator.
 */
#include "game/Manual/TakeGoodFirst.h"

#include "game/Interaction/GoodsGenerator.h"

namespace Kestrolane {

engine::Event<>* TakeGoodFirst::Notice() const {
  GoodsGenerator* generator = _goodsGenerator.Get();
  return generator != nullptr ? &generator->TakeGoodFirst : nullptr;
}

}  // namespace Kestrolane
