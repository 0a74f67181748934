#include "app/StoreReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Interaction/Cashier.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/StarLevelSystem.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace store::app {

void StoreReport::Observe() {
  if (auto* money = Kestrolane::GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney")) {
    const int32_t now = money->Value();
    if (_seenMoney) {
      if (now > _money) _earned += now - _money;
      if (now < _money) _spent += _money - now;
    }
    _seenMoney = true;
    _money = now;
  }
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  if (game == nullptr) return;
  for (const engine::Ref<Kestrolane::Cashier>& ref : game->CashRegisters()) {
    Kestrolane::Cashier* desk = ref.Get();
    if (desk == nullptr || _desks.contains(desk->InstanceId())) continue;
    // The pile a desk brings back from the save is no payment of this run.
    auto heard = std::make_unique<Desk>();
    heard->desk = ref;
    heard->money = desk->MoneyReal();
    Desk* entry = heard.get();
    heard->heard = [this, entry](int32_t money, int32_t) {
      if (money > entry->money) ++_served;
      entry->money = money;
    };
    desk->MoneyInscrease += heard->heard;
    _desks.emplace(desk->InstanceId(), std::move(heard));
  }
}

StoreReport::~StoreReport() {
  for (auto& [id, entry] : _desks) {
    if (Kestrolane::Cashier* desk = entry->desk.Get()) desk->MoneyInscrease -= entry->heard;
  }
}

std::vector<StoreReport::Zone> StoreReport::Zones() const {
  std::vector<Zone> zones;
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    for (const Kestrolane::ZonePurchase* zone :
         scene.Root(i).GetGameObject().GetComponentsInChildren<Kestrolane::ZonePurchase>(true)) {
      zones.push_back({zone->Id(), zone->IsUnlocked});
    }
  }
  return zones;
}

int32_t StoreReport::OpenZones() const {
  int32_t open = 0;
  for (const Zone& zone : Zones()) open += zone.open ? 1 : 0;
  return open;
}

int32_t StoreReport::Level() const {
  const Kestrolane::StarLevelSystem* stars = Kestrolane::StarLevelSystem::instance();
  return stars != nullptr ? stars->currentLevel : 0;
}

int32_t StoreReport::Stars() const {
  if (const Kestrolane::StarLevelSystem* stars = Kestrolane::StarLevelSystem::instance())
    return stars->currentStars;
  Kestrolane::SaveSystem* save = Kestrolane::SaveSystem::Instance();
  if (save == nullptr) return 0;
  const std::vector<int32_t>& stars = save->Data.StartLevelData;
  const size_t level = static_cast<size_t>(save->LevelGame);
  return save->LevelGame >= 0 && level < stars.size() ? stars[level] : 0;
}

std::string StoreReport::ProgressLine(double seconds) const {
  const int64_t whole = static_cast<int64_t>(seconds + 0.5);
  char line[160];
  std::snprintf(line, sizeof line, "t=%02lld:%02lld money=%d zones=%d/%zu served=%d",
                static_cast<long long>(whole / 60), static_cast<long long>(whole % 60), _money, OpenZones(),
                Zones().size(), _served);
  return line;
}

}  // namespace store::app
