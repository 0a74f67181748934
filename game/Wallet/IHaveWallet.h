#pragma once

namespace Kestrolane {

class Wallet;

// A component that shows a wallet of money still to pay (the buy zone).
class IHaveWallet {
 public:
  virtual ~IHaveWallet() = default;
  virtual void InitWallet(Wallet* wallet) = 0;
  virtual Wallet* GetWallet() const = 0;
};

}  // namespace Kestrolane
