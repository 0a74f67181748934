/*
 * Mirrors a client's wanted goods on its bubble through two events. While enabled it listens for
 * need changes, which set the icon and the count, and for goods taken, which hides the shelf
 * background. Enabling starts with the shelf background shown again.
 */
#include "game/UI/ClientView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/Client/Client.h"

namespace Kestrolane {

namespace {

void SetShown(const engine::Ref<engine::ui::Image>& image, bool shown) {
  if (engine::ui::Image* live = image.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

void ClientView::OnEnable() {
  // Without these three parts the view turns itself off before subscribing to the client; the
  // backgrounds are optional.
  if (!_shelfIcon || !_goodsTakenIcon || !_numberText) {
    SetEnabled(false);
    return;
  }
  if (Client* client = _client.Get()) {
    client->NeededGoodsChanged +=
        engine::Action<engine::ui::Sprite, int32_t, int32_t>(this, &ClientView::OnNeededGoodsChanged);
    client->GoodsTaken += engine::Action<ITarget*>(this, &ClientView::OnGoodsTaken);
  }
  SetShown(_shelfBackground, true);
  SetShown(_goodsTakenBackground, false);
}

void ClientView::OnDisable() {
  if (Client* client = _client.Get()) {
    client->NeededGoodsChanged -=
        engine::Action<engine::ui::Sprite, int32_t, int32_t>(this, &ClientView::OnNeededGoodsChanged);
    client->GoodsTaken -= engine::Action<ITarget*>(this, &ClientView::OnGoodsTaken);
  }
}

void ClientView::OnNeededGoodsChanged(engine::ui::Sprite icon, int32_t neddedNumber, int32_t counter) {
  if (engine::ui::Image* shelf = _shelfIcon.Get()) shelf->SetSprite(std::move(icon));
  // A counter of 2 with 5 needed shows "2/5".
  if (engine::ui::Text* number = _numberText.Get())
    number->SetText(std::to_string(counter) + "/" + std::to_string(neddedNumber));
}

void ClientView::OnGoodsTaken(ITarget* /*target*/) {
  SetShown(_shelfBackground, false);
}

}  // namespace Kestrolane
