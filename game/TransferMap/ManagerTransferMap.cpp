#include "game/TransferMap/ManagerTransferMap.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/StoreV2/GlobalSO.h"

namespace Kestrolane {

namespace {

struct ManagerTransferMapStatics {
  engine::Ref<ManagerTransferMap> instance;
};

ManagerTransferMapStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerTransferMapStatics>();
}

}  // namespace

ManagerTransferMap* ManagerTransferMap::Instance() {
  return Statics().instance.Get();
}

void ManagerTransferMap::Awake() {
  if (!Statics().instance) Statics().instance = engine::Ref<ManagerTransferMap>(this);
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void ManagerTransferMap::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ManagerTransferMap::AddCurrencyPlayer(int32_t resourceType, int32_t amount) {
  sharedvars::ScriptableInt* target = resourceType == 0   ? _playerGold
                                      : resourceType == 1 ? _playerGem
                                                          : nullptr;
  if (target != nullptr) target->SetValue(target->Value() + amount);
}

void ManagerTransferMap::ShowTxtCountUnlock(int32_t n) {
  if (engine::ui::Text* text = txtCountUnlock.Get()) text->SetText(std::to_string(n));
}

}  // namespace Kestrolane
