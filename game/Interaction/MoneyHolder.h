#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

class Money;
class Player;

// The store's free starting pile: shown until the player has collected it once in this store, then
// never again. Its value is paid once, whatever the number of bills and however often the player
// steps on it.
class MoneyHolder : public GoodsHolder, public IInteractionArea {
 public:
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override;
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  // The key that marks this store's free pile as collected.
  static std::string TakeMoneyFreeFirstKey();
  // The key of what a collection not yet finished has paid of this store's free pile; saved with
  // each step the wallet gets, so a restart pays only the rest.
  static std::string TakeMoneyFreePaidKey();
  const std::vector<engine::Ref<Money>>& Monies() const { return _monies; }
  bool IsCollecting() const { return _serveJob.IsRunning(); }

  // Editor fields.
  ItemHolderOptions _moneyPositionOptions;
  std::shared_ptr<const engine::Template> _moneyTemplate;
  int32_t _moneyValue = 0;
  std::string _stepName;
  engine::Ref<engine::GameObject> _cashier;
  std::string _txtManual;
  std::string _idManual;
  std::string _manualAfterBuy;
  std::string _idManualAfterBuy;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_moneyTemplate", _moneyTemplate);
    v("_moneyValue", _moneyValue);
    v("_stepName", _stepName);
    v("_cashier", _cashier);
    v("_txtManual", _txtManual);
    v("_idManual", _idManual);
    v("_manualAfterBuy", _manualAfterBuy);
    v("_idManualAfterBuy", _idManualAfterBuy);
  }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ShowTutorial();
  engine::Routine Collect(engine::Ref<Player> player);

  engine::Event<> _entered;
  engine::Event<> _exited;
  std::vector<engine::Ref<Money>> _monies;
  engine::RoutineHandle _serveJob;
};

}  // namespace Kestrolane
