#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Kestrolane {

class Goods;
class Player;

// What the tables and the rest booth share about the garbage their customers leave: who may take
// it and how the pieces go over to the player's stack.
class StationGarbage {
 public:
  StationGarbage() = delete;

  // The player's stack takes garbage: it has room, no cart is carried, and it is empty or has
  // garbage on top.
  static bool CanTake(const Player& player);
  // Offers the pieces in list order to the player's stack, `delay` seconds after each one taken.
  // Each piece taken plays the pickup sound and the haptic, counts for the daily quest
  // "CollectTrash", leaves `garbage` and, the first time in this store, raises `collectTrashFirst`
  // and stores its key. A piece the stack refuses stays and the next one is offered. Runs on the
  // station that owns `garbage` and `collectTrashFirst`.
  static engine::Routine GiveTo(std::vector<engine::Ref<Goods>>& garbage, engine::Ref<Player> player,
                                float delay, engine::Event<>& collectTrashFirst);
};

}  // namespace Kestrolane
