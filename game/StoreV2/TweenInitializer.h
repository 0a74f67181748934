/*
 * Holds two editor-set capacities, 200 tweeners and 50 sequences unless the loaded data says
 * otherwise, and hands them to the tween manager in Awake.
 */
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// Sets the tweening package's capacity on creation.
class TweenInitializer : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& v) {
    v("_maxTweenerCapacity", _maxTweenerCapacity);
    v("_maxSequenceCapacity", _maxSequenceCapacity);
  }

 protected:
  void Awake() override;

 private:
  int32_t _maxTweenerCapacity = 200;
  int32_t _maxSequenceCapacity = 50;
};

}  // namespace Kestrolane
