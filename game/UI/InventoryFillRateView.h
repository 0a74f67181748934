#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

class Inventory;
class UILookAtCamera;

// The full sign over a carried stack: shown above the next place when the stack fills, hidden when
// an item is taken off.
class InventoryFillRateView : public engine::Behaviour {
 public:
  void OnFilled(engine::Vector3 spawnPosition);
  void OnItemTaken() { DisableText(); }
  void EnableText();
  void DisableText();

  bool IsSignShown() const;

  // Editor fields.
  engine::Ref<Inventory> _inventory;
  engine::Ref<UILookAtCamera> _lookAtCamera;
  engine::Ref<engine::GameObject> imgMax;
  float offsetHeight = 1.3f;

  template <class V>
  void VisitFields(V& v) {
    v("_inventory", _inventory);
    v("_lookAtCamera", _lookAtCamera);
    v("imgMax", imgMax);
    v("offsetHeight", offsetHeight);
  }

 protected:
  void Awake() override { DisableText(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
