#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/kit/Components/SpecialBackpack.h"

namespace Kestrolane::SimpleGame {

// A fruit of a tree. OnPickup is set once the tree drops its crop: until then the fruit hangs and
// cannot be picked.
class Fruit : public engine::Behaviour {
 public:
  // Lets the fruit fall under gravity.
  void Drop();

  engine::Event<Fruit&> OnPickup;

  SpecialBackpack::ResourceType resourceType = SpecialBackpack::ResourceType::None;

  template <class V>
  void VisitFields(V& v) {
    v("resourceType", resourceType);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace Kestrolane::SimpleGame
