#pragma once

namespace Kestrolane {

// The cash desk's pause between two bills laid on its pile, in seconds.
struct CashierConfig {
  float TimeClientWaitAtCashier = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("TimeClientWaitAtCashier", TimeClientWaitAtCashier);
  }
};

}  // namespace Kestrolane
