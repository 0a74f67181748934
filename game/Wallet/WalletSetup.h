#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/UI/AmountView.h"
#include "game/Wallet/IHaveWallet.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletPresenter.h"

namespace Kestrolane {

// Builds a wallet and its presenter for the component that shows it. The player's own wallet starts
// from the stored "money" and stores its amount there when the application quits; any other wallet
// waits for its owner's InitMoney (the buy zone, with the price still to pay).
class WalletSetup : public engine::Behaviour {
 public:
  static constexpr const char* kMoneyKey = "money";

  // The player's wallet keeps its stored amount and ignores `money`.
  void InitMoney(int32_t money);

  IHaveWallet* GetIHaveWallet() const { return _havingWallet.Get(); }
  Wallet* Model() const { return _model.get(); }

  // Editor fields.
  engine::Ref<IHaveWallet> _havingWallet;
  engine::Ref<AmountView> _view;
  bool isPlayer = false;

  template <class V>
  void VisitFields(V& v) {
    v("_havingWallet", _havingWallet);
    v("_view", _view);
    v("isPlayer", isPlayer);
  }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

 private:
  int32_t _money = 0;
  std::unique_ptr<WalletPresenter> _presenter;
  std::unique_ptr<Wallet> _model;
};

}  // namespace Kestrolane
