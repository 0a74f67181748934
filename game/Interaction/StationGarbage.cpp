/*
 * Moves garbage from a station's list onto the player's stack, one piece at a time. CanTake only
 * inspects the stack and the cart, while GiveTo is a routine that edits the caller's list in
 * place. GiveTo does not call CanTake, so the caller has to ask first.
 */
#include "game/Interaction/StationGarbage.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/DailyQuestSystem.h"

namespace Kestrolane {

namespace {

constexpr const char* kCollectObjectSound = "S_CollectObject";

}  // namespace

bool StationGarbage::CanTake(const Player& player) {
  const Inventory* stack = player.Inventory();
  if (stack == nullptr || stack->CheckIsFull()) return false;
  if (const ManagerCart* carts = player.ManagerCart(); carts != nullptr && !carts->IsEmpty()) return false;
  if (stack->IsEmpty()) return true;
  // The newest item decides; if its object is gone, garbage is refused.
  const Goods* top = stack->Items().back().Get();
  return top != nullptr && top->GetShelfType() == Item::ShelfType::Trash;
}

engine::Routine StationGarbage::GiveTo(std::vector<engine::Ref<Goods>>& garbage, engine::Ref<Player> player,
                                       float delay, engine::Event<>& collectTrashFirst) {
  const SaveSystem* save = SaveSystem::Instance();
  // One key per level: level 3 gives the constant followed by "3", and no save counts as level 0.
  const std::string firstKey =
      std::string(Constants::CollectTrashFirst) + std::to_string(save != nullptr ? save->LevelGame : 0);
  const engine::WaitForSeconds wait(delay);
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // `i` moves only past refused pieces, since erasing shifts the next piece into the same index.
  // With A, B, C and B refused, A is taken at 0, B is tried at 0, C is taken at 1, and B remains.
  for (size_t i = 0; i < garbage.size();) {
    // Looked up again on each pass, because the player can vanish during the wait.
    Player* collector = player.Get();
    Inventory* stack = collector != nullptr ? collector->Inventory() : nullptr;
    if (stack == nullptr) co_return;
    Goods* piece = garbage[i].Get();
    if (piece == nullptr) {
      garbage.erase(garbage.begin() + static_cast<int64_t>(i));
      continue;
    }
    if (!stack->TryAddGoods(piece)) {
      ++i;
      continue;
    }
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kCollectObjectSound, 1.0f);
    if (const Game* game = Game::instance()) game->VibrationEffect();
    if (DailyQuestSystem* quests = DailyQuestSystem::instance())
      quests->AddAmountDailyQuest(Constants::CollectTrash, 1);
    garbage.erase(garbage.begin() + static_cast<int64_t>(i));
    if (preferences.GetInt(firstKey) == 0) {
      collectTrashFirst.Raise();
      preferences.SetInt(firstKey, 1);
      preferences.Flush();
    }
    co_await wait;
  }
}

}  // namespace Kestrolane
