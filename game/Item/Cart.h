#pragma once

#include "engine/core/Event.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/Goods.h"

namespace Kestrolane {

// A shopping cart or trolley: the player carries it in the cart stack, customers take it from the
// cart stand.
class Cart : public Goods, public IInteractionArea {
 public:
  // The player may pick the cart up; a cart a leaving customer drops is made available again.
  bool isAvailable = false;

  // The area events; the cart never raises them.
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  template <class V>
  void VisitFields(V& v) {
    Goods::VisitFields(v);
    v("isAvailable", isAvailable);
  }

 protected:
  // The player touching an available cart with nothing in its goods stack takes it into its cart
  // stack, if that has room; the cart is then no longer available.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
