#pragma once

#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"

namespace Kestrolane {

class Client;

// Shows the cart a customer takes at the cart stand and drops a loose cart for the player when the
// customer leaves; the game's first dropped cart queues the cart guide step.
class SetClientHaveCart : public engine::Behaviour {
 public:
  void OnTakeCart();
  void OnRemoveCart();
  // A push of `length` 10 in the horizontal direction of `drawn`; none for a direction of length
  // 1e-5 or less.
  static engine::Vector3 DropImpulse(engine::Vector3 drawn);

  // Editor fields.
  engine::Ref<engine::GameObject> _cart;
  std::shared_ptr<const engine::Template> _prefabCart;
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<const engine::AnimatorController> clientController;
  std::shared_ptr<const engine::AnimatorController> clientCartController;
  engine::Ref<engine::GameObject> _model;
  engine::Vector3 _posModelDefault;
  engine::Vector3 _posModelHaveCart;
  engine::Ref<engine::GameObject> _itemHolder;
  engine::Vector3 _posItemDefault;
  engine::Vector3 _posItemHaveCart;
  std::string _tutCollectCart;

  template <class V>
  void VisitFields(V& v) {
    v("_cart", _cart);
    v("_prefabCart", _prefabCart);
    v("animator", animator);
    v("clientController", clientController);
    v("clientCartController", clientCartController);
    v("_model", _model);
    v("_posModelDefault", _posModelDefault);
    v("_posModelHaveCart", _posModelHaveCart);
    v("_itemHolder", _itemHolder);
    v("_posItemDefault", _posItemDefault);
    v("_posItemHaveCart", _posItemHaveCart);
    v("_tutCollectCart", _tutCollectCart);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DropCart();
  void QueueCartGuide();

  engine::Ref<Client> _client;
};

}  // namespace Kestrolane
