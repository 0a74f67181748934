/*
 * Pushes the wallet's amount to the view on each MoneyChanged notice; the wallet is held by raw
 * pointer and must outlive the subscription, which Disable ends.
 */
#include "game/Wallet/WalletPresenter.h"

#include "game/UI/AmountView.h"
#include "game/Wallet/Wallet.h"

namespace Kestrolane {

void WalletPresenter::Enable() {
  _model->MoneyChanged += engine::Action<>(this, &WalletPresenter::OnMoneyChanged);
  OnMoneyChanged();
}

void WalletPresenter::Disable() {
  _model->MoneyChanged -= engine::Action<>(this, &WalletPresenter::OnMoneyChanged);
}

void WalletPresenter::OnMoneyChanged() {
  if (AmountView* view = _view.Get()) view->SetAmount(_model->Money());
}

}  // namespace Kestrolane
