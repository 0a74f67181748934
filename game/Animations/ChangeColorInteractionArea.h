#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/world/render/SpriteRenderer.h"
#include "game/Interaction/IInteractionArea.h"

namespace Kestrolane {

class Cashier;

// Tints the cash desk's floor marker while someone works the desk: the target colour from the
// working spot's entry, and for good once a receptionist is hired; the start colour when the spot
// is left.
class ChangeColorInteractionArea : public engine::Behaviour {
 public:
  void OnEntered() { SetColor(_targetColor); }
  void OnExited() { SetColor(_starttedColor); }
  void OnHaveReception() { SetColor(_targetColor); }

  // Editor fields.
  engine::Ref<engine::SpriteRenderer> _objectChangeColor;
  engine::ui::Color _targetColor = engine::ui::Color::White();
  engine::ui::Color _starttedColor = engine::ui::Color::White();

  template <class V>
  void VisitFields(V& v) {
    v("_objectChangeColor", _objectChangeColor);
    v("_targetColor", _targetColor);
    v("_starttedColor", _starttedColor);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetColor(engine::ui::Color color);

  // The desk on the own object, as the zone and as the desk.
  engine::Ref<IInteractionArea> _area;
  engine::Ref<Cashier> _cashier;
};

}  // namespace Kestrolane
