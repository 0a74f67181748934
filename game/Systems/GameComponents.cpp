#include "game/Systems/GameComponents.h"

#include "engine/content/ComponentTypes.h"
#include "game/Item/Can.h"
#include "game/Item/Cart.h"
#include "game/Item/FrosterCup.h"
#include "game/Item/Garbage.h"
#include "game/Item/Goods.h"
#include "game/Item/Tomato.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

void RegisterGameComponents() {
  using engine::ComponentTypes;
  ComponentTypes::Register<Goods>("Goods");
  ComponentTypes::Register<Cart>("Cart");
  ComponentTypes::Register<Can>("Can");
  ComponentTypes::Register<Garbage>("Garbage");
  ComponentTypes::Register<Tomato>("Tomato");
  ComponentTypes::Register<FrosterCup>("FrosterCup");
  ComponentTypes::Register<Money>("Money");
  ComponentTypes::Register<ClientTargetPoint>("ClientTargetPoint");
  ComponentTypes::Register<GoodsTargetPoint>("GoodsTargetPoint");
  ComponentTypes::Register<StaffTargetPoint>("StaffTargetPoint");
}

}  // namespace Kestrolane
