#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

// A button whose click fires a trigger of its own animator.
class ButtonAnimations : public engine::Behaviour {
 public:
  void OnButtonClick();

  std::string _triggerName;

  template <class V>
  void VisitFields(V& v) {
    v("_triggerName", _triggerName);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Kestrolane
