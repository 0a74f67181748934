#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class Client;

// Shows a heart over a customer who sits down to rest; nothing here hides it again.
class SetAnimHeart : public engine::Behaviour {
 public:
  void OnPlayAnimHeart();
  void StopAnimHeart(bool /*isStop*/) {}

  // Editor field.
  engine::Ref<engine::GameObject> _animHeart;

  template <class V>
  void VisitFields(V& v) {
    v("_animHeart", _animHeart);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Client> _client;
};

}  // namespace Kestrolane
