#pragma once

#include "engine/core/Ref.h"

namespace Kestrolane {

class AmountView;
class Wallet;

// Keeps an amount view showing a wallet's money while enabled.
class WalletPresenter {
 public:
  WalletPresenter(engine::Ref<AmountView> view, Wallet* model) : _view(view), _model(model) {}

  // Subscribes to the wallet's notice and shows the amount once.
  void Enable();
  void Disable();
  void OnMoneyChanged();

 private:
  engine::Ref<AmountView> _view;
  Wallet* _model;
};

}  // namespace Kestrolane
