#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/kit/Components/SpecialBackpack.h"

namespace Kestrolane::SimpleGame {

// Picks the fallen fruit its trigger touches into the backpack among its children.
class PlayerPicker : public engine::Behaviour {
 public:
  // Takes a fruit whose tree dropped it when the backpack has room for its kind; a fruit still
  // hanging is left alone.
  void OnEnter(engine::GameObject& other);

  SpecialBackpack* Backpack() const { return _specialBackpack.Get(); }

  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Start() override;

 private:
  engine::Ref<SpecialBackpack> _specialBackpack;
};

}  // namespace Kestrolane::SimpleGame
