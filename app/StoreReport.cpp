#include "app/StoreReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Interaction/Cashier.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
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
  // A desk's money rises only by a payment (a collection lowers it); a desk seen for the first time
  // brings its restored pile, which is no payment of this run.
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  if (game == nullptr) return;
  for (const engine::Ref<Kestrolane::Cashier>& ref : game->CashRegisters()) {
    const Kestrolane::Cashier* desk = ref.Get();
    if (desk == nullptr) continue;
    auto [entry, added] = _deskMoney.try_emplace(desk->InstanceId(), desk->MoneyReal());
    if (!added && desk->MoneyReal() > entry->second) ++_served;
    entry->second = desk->MoneyReal();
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

int32_t StoreReport::Stars() const {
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
