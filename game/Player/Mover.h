#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"

namespace Kestrolane {

// The walker of the player, a customer or a staff member. Moved reports that it walks and Stoped
// that it stands; the bool is true when the walker's hands are empty.
class Mover : public engine::Behaviour {
 public:
  virtual void AddMoved(const engine::Action<bool>& handler) = 0;
  virtual void RemoveMoved(const engine::Action<bool>& handler) = 0;
  virtual void AddStoped(const engine::Action<bool>& handler) = 0;
  virtual void RemoveStoped(const engine::Action<bool>& handler) = 0;
  // One step of the walker's own locomotion.
  virtual void Move() = 0;
};

}  // namespace Kestrolane
