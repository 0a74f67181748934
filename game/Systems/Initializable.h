#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// A scene component that Bootstrap initialises in the editor's order, on its creation or at start.
class Initializable : public engine::Behaviour {
 public:
  virtual void Initialize() = 0;
};

}  // namespace Kestrolane
