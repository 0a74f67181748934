#include "game/kit/Example/Fruit.h"

#include "engine/core/GameObject.h"

namespace Kestrolane::SimpleGame {

void Fruit::Start() {
  _rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void Fruit::Drop() {
  // A fruit dropped in the frame it was made has not started yet.
  if (!_rigidbody) _rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  if (engine::Rigidbody* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
  }
}

}  // namespace Kestrolane::SimpleGame
