#pragma once

#include <string>

#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// A second after its pad is bought, its text shows in the bubble.
class WaitBuyZoneShowTut : public BuyZoneStep {
 public:
  static constexpr float kDelaySeconds = 1.0f;

  // Editor fields.
  std::string _txtTut;

  template <class V>
  void VisitFields(V& v) {
    v("_buyZone", _buyZone);
    v("_txtTut", _txtTut);
  }

 protected:
  void OnSpawned(GoodsHolder* holder) override;

 private:
  void ShowText();
};

}  // namespace Kestrolane
