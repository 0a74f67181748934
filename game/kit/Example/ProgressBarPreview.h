#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/kit/UI/ProgressBar.h"

namespace Kestrolane::Example {

// Runs its ProgressBar down from 20 at _speed units a second, starting again at 20 below 0.
class ProgressBarPreview : public engine::Behaviour {
 public:
  static constexpr float kMaximum = 20.0f;

  float Value() const { return _value; }

  float _speed = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_speed", _speed);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<ProgressBar> _progressBar;
  float _value = kMaximum;
};

}  // namespace Kestrolane::Example
