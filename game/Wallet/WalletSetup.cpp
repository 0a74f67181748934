/*
 * Builds wallet and presenter as a pair, replacing both on each InitMoney. For the player, Start
 * loads the amount before calling InitMoney, and quitting writes the wallet's current amount back.
 */
#include "game/Wallet/WalletSetup.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "game/Model/PlayerData.h"
#include "game/Systems/SaveSystem.h"
#include "game/Wallet/IHaveWallet.h"

namespace Kestrolane {

void WalletSetup::InitMoney(int32_t money) {
  IHaveWallet* owner = _havingWallet.Get();
  if (owner == nullptr) throw std::invalid_argument("WalletSetup: _havingWallet is not an IHaveWallet");
  if (!isPlayer) _money = money;
  // The old presenter must unsubscribe while its wallet still exists, since the next assignment
  // destroys that wallet.
  if (_presenter) _presenter->Disable();
  _model = std::make_unique<Wallet>(_money);
  _presenter = std::make_unique<WalletPresenter>(_view, _model.get());
  // Replaces the owner's pointer to the destroyed wallet before Enable shows the first amount.
  owner->InitWallet(_model.get());
  _presenter->Enable();
}

void WalletSetup::Start() {
  if (!isPlayer) return;
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  if (store.HasKey(kMoneyKey)) {
    _money = store.GetInt(kMoneyKey, 0);
  } else {
    _money = 0;
    // The first legacy count is only there in records written by older versions.
    if (SaveSystem* save = SaveSystem::Instance(); save != nullptr && !save->Data.ResourcesCounts.empty())
      save->Data.ResourcesCounts[0] = 0;
    store.SetInt(kMoneyKey, 0);
  }
  InitMoney(_money);
}

void WalletSetup::OnDisable() {
  if (_presenter) _presenter->Disable();
}

void WalletSetup::OnApplicationQuit() {
  // Without a model, the stored amount is left as it is.
  if (isPlayer && _model) engine::Runtime::Current().Preferences().SetInt(kMoneyKey, _model->Money());
}

}  // namespace Kestrolane
