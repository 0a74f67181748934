#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Item/Goods.h"

namespace Kestrolane {

// Lights goods up while they stand on a shelf: the light is on once they are shelved and off once
// they are carried. Without a light nothing changes.
class TunrOnLightOnshelf : public engine::Behaviour {
 public:
  void OnAddedToShelf(float duration);
  void OnAddedToInventory(float duration);

  // Editor field; optional.
  engine::Ref<engine::GameObject> _light;
  // The goods of the own object.
  engine::Ref<Goods> _item;

  template <class V>
  void VisitFields(V& v) {
    v("_light", _light);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLight(bool on);
};

}  // namespace Kestrolane
