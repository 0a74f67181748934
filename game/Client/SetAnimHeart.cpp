/*
 * Switches the heart object on when the customer sits down on a sofa or at a table. Both events
 * share one handler, subscribed only while the component is enabled, so a reused customer does not
 * collect duplicate subscriptions.
 */
#include "game/Client/SetAnimHeart.h"

#include "game/Client/Client.h"

namespace Kestrolane {

void SetAnimHeart::Awake() {
  _client = engine::Ref<Client>(GetComponent<Client>());
}

void SetAnimHeart::OnEnable() {
  if (Client* client = _client.Get()) {
    client->SitAtSofa += engine::Action<>(this, &SetAnimHeart::OnPlayAnimHeart);
    client->SitAtTable += engine::Action<>(this, &SetAnimHeart::OnPlayAnimHeart);
  }
}

void SetAnimHeart::OnDisable() {
  if (Client* client = _client.Get()) {
    client->SitAtSofa -= engine::Action<>(this, &SetAnimHeart::OnPlayAnimHeart);
    client->SitAtTable -= engine::Action<>(this, &SetAnimHeart::OnPlayAnimHeart);
  }
}

void SetAnimHeart::OnPlayAnimHeart() {
  if (engine::GameObject* heart = _animHeart.Get()) heart->SetActive(true);
}

}  // namespace Kestrolane
