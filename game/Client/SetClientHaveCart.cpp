/*
 * Switches a customer between its looks with and without a cart when Client raises TakeCart and
 * RemoveCart. Taking one shows the customer's own cart object, swaps the animator controller and
 * shifts the model and the goods holder. Removing it reverses this, leaves a separate loose copy
 * on the ground and may queue the guide step. Client::isHaveCart ties the two halves together:
 * only a customer that has it set drops a cart.
 */
#include "game/Client/SetClientHaveCart.h"

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/Client/Client.h"
#include "game/Item/Cart.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kCartMoveDuration = 0.5f;
constexpr float kDropImpulse = 10.0f;

void MoveLocal(const engine::Ref<engine::GameObject>& object, engine::Vector3 position, bool animate) {
  engine::GameObject* target = object.Get();
  if (target == nullptr) return;
  if (animate) {
    tween::LocalMove(target->GetTransform(), position, kCartMoveDuration);
  } else {
    target->GetTransform().SetLocalPosition(position);
  }
}

}  // namespace

void SetClientHaveCart::Awake() {
  _client = engine::Ref<Client>(GetComponent<Client>());
}

void SetClientHaveCart::OnEnable() {
  if (Client* client = _client.Get()) {
    client->TakeCart += engine::Action<>(this, &SetClientHaveCart::OnTakeCart);
    client->RemoveCart += engine::Action<>(this, &SetClientHaveCart::OnRemoveCart);
  }
}

void SetClientHaveCart::OnDisable() {
  if (Client* client = _client.Get()) {
    client->TakeCart -= engine::Action<>(this, &SetClientHaveCart::OnTakeCart);
    client->RemoveCart -= engine::Action<>(this, &SetClientHaveCart::OnRemoveCart);
  }
}

void SetClientHaveCart::OnTakeCart() {
  engine::GameObject* cart = _cart.Get();
  // The cart object's active state marks the cart as taken, so a repeated event changes nothing.
  if (cart != nullptr && cart->ActiveSelf()) return;
  if (cart != nullptr) cart->SetActive(true);
  // ClientMover reads this flag for the line spacing of this customer and of the one behind it.
  if (Client* client = _client.Get()) client->isHaveCart = true;
  if (engine::Animator* figure = animator.Get()) figure->SetRuntimeAnimatorController(clientCartController);
  MoveLocal(_model, _posModelHaveCart, true);
  MoveLocal(_itemHolder, _posItemHaveCart, true);
}

void SetClientHaveCart::OnRemoveCart() {
  engine::GameObject* cart = _cart.Get();
  if (cart != nullptr && cart->ActiveSelf()) cart->SetActive(false);
  Client* client = _client.Get();
  // Client raises RemoveCart at every exit, also for customers who never took a cart; they stop
  // here and drop nothing.
  if (client == nullptr || !client->isHaveCart) return;
  DropCart();
  client->isHaveCart = false;
  if (engine::Animator* figure = animator.Get()) figure->SetRuntimeAnimatorController(clientController);
  // Placed at once rather than glided, since the customer is leaving and its next visit starts
  // from these positions.
  MoveLocal(_model, _posModelDefault, false);
  MoveLocal(_itemHolder, _posItemDefault, false);
  QueueCartGuide();
}

engine::Vector3 SetClientHaveCart::DropImpulse(engine::Vector3 drawn) {
  // Height is dropped before scaling, so the push has the same strength whatever the draw: (0.3,
  // 0.9, 0.4) becomes (0.3, 0, 0.4) with length 0.5, then (6, 0, 8) with length 10.
  engine::Vector3 direction(drawn.x, 0.0f, drawn.z);
  // A draw that points almost straight up or down has no usable horizontal direction to normalise.
  if (direction.Magnitude() <= 1e-5f) return {};
  return direction.Normalized() * kDropImpulse;
}

void SetClientHaveCart::DropCart() {
  if (!_prefabCart) return;
  engine::RandomStream& random = engine::Runtime::Current().Random();
  engine::GameObject& copy =
      engine::Instantiate(*_prefabCart, GetTransform().Position(), engine::Quaternion::Identity());
  // Turned about the vertical axis only, so the cart stays upright.
  const float angle = random.Range(-90.0f, 90.0f);
  copy.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
  const engine::Vector3 push = DropImpulse(random.InsideUnitSphere());
  if (engine::Rigidbody* body = copy.GetComponent<engine::Rigidbody>();
      body != nullptr && push != engine::Vector3())
    body->AddForce(push, engine::ForceMode::Impulse);
  if (Cart* loose = copy.GetComponent<Cart>()) loose->isAvailable = true;
}

void SetClientHaveCart::QueueCartGuide() {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  const std::string key(Constants::TutCollectCartFirst);
  // The saved flag limits the guide step to once across sessions, not once per customer.
  if (store.GetInt(key, 0) != 0) return;
  Game* game = Game::instance();
  Kestrolane::SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  if (tutorial == nullptr) return;
  // The guide aims at an object of its own, fixed where the customer stood, so it follows neither
  // the customer nor the pushed cart.
  engine::GameObject& marker = engine::GameObject::Create("CartGuideMarker");
  marker.GetTransform().SetPosition(GetTransform().Position());
  tutorial->AddTargetToQueue(marker.GetTransform(), _tutCollectCart, false, true, false);
  // Saved only after the step is queued: if there was no tutorial to take it, the next dropped
  // cart tries again.
  store.SetInt(key, 1);
}

}  // namespace Kestrolane
