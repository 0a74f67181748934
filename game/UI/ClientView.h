/*
 * Declares a view that is driven by its client's events rather than by polling it each frame.
 */
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

class Client;
class ITarget;

// The want bubble over a customer: the icon of the goods it wants and "taken/wanted".
class ClientView : public engine::Behaviour {
 public:
  // The counter comes last here but is shown first, before the slash.
  void OnNeededGoodsChanged(engine::ui::Sprite icon, int32_t neddedNumber, int32_t counter);
  void OnGoodsTaken(ITarget* target);

  // Editor fields.
  engine::Ref<Client> _client;
  engine::Ref<engine::ui::Image> _shelfIcon;
  engine::Ref<engine::ui::Text> _numberText;
  // Must be set for the view to stay enabled, though its sprite is never changed here.
  engine::Ref<engine::ui::Image> _goodsTakenIcon;
  engine::Ref<engine::ui::Image> _shelfBackground;
  // Hidden each time the view is enabled.
  engine::Ref<engine::ui::Image> _goodsTakenBackground;

  template <class V>
  void VisitFields(V& v) {
    v("_client", _client);
    v("_shelfIcon", _shelfIcon);
    v("_numberText", _numberText);
    v("_goodsTakenIcon", _goodsTakenIcon);
    v("_shelfBackground", _shelfBackground);
    v("_goodsTakenBackground", _goodsTakenBackground);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
