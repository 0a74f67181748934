#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Config/BuyZoneConfig.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"
#include "game/Wallet/IHaveWallet.h"
#include "packages/tween/Tween.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Player;
class Wallet;
class WalletSetup;
class ZonePurchase;

// The pay pad of a locked zone. The player standing on it with the joystick released pays the
// zone's remaining price in one counted tween while bills jump from the player onto the pad; when
// the price is reached the pad hides and the zone's station shows. Price and remainder come from
// the zone; the remainder is stored in the zone's record at every payment step, in the frame the
// money leaves the wallet, so the two never disagree on disk.
class BuyZone : public engine::Behaviour, public IHaveWallet, public IInteractionArea {
 public:
  // Takes the price and remainder from the zone, shows the remainder and the paid fraction.
  void InitBuyZone();
  void InitWallet(Wallet* wallet) override { _wallet = wallet; }
  Wallet* GetWallet() const override { return _wallet; }
  // Completes the purchase: the station shows and Spawned is raised, once.
  void SpawnItemHolder();

  // The player stepped on the pad: the label grows and the pay routine starts.
  void StartInteraction(Player& player);
  // The player left: the remainder is stored, the label shrinks back and the payment stops.
  void StopInteraction();
  // Waits while the joystick is held, then starts one payment tween.
  engine::Routine CheckInteractable(engine::Ref<Player> player);
  // One step of the payment tween with the counted paid total `x`.
  void SpendMoney(Player& player, int32_t x);
  // Takes `amount` from the player; every so many steps a bill from the `poolObj` pool jumps from
  // the player to `moneyTargetPoint`. `remain` is the remainder before this step.
  void SpendResource(Player& player, const std::shared_ptr<const engine::Template>& poolObj, int32_t amount,
                     engine::Transform& moneyTargetPoint, int32_t remain);
  void StopSpending();

  GoodsHolder* Holder() const { return _holder.Get(); }
  int32_t MoneyRemain() const { return _moneyRemain; }
  int32_t DefaultMoneyZone() const { return _defaultMoneyZone; }
  bool IsSpending() const { return _spendingTween.IsActive(); }
  bool HasPayRoutine() const { return _payRoutine.has_value(); }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }
  // Raised once when the zone is paid and its station is shown.
  engine::Event<GoodsHolder*> Spawned;

  // Editor fields.
  engine::Ref<GoodsHolder> _holder;
  engine::Ref<engine::ui::Image> _imageFill;
  std::shared_ptr<const Kestrolane::BuyZoneConfig> buyZoneConfig;
  engine::Ref<engine::ui::Canvas> buyCanvas;
  float _waitingTimeBeforePay = 0.0f;
  float _timeBetweenPay = 0.0f;
  float spendingDuration = 1.2f;
  int32_t visualFeedbackRateMax = 10;
  int32_t visualFeedbackRate = 8;
  float spendingJumpHeight = 2.5f;
  float spendingJumpDuration = 0.2f;
  float scaleDuration = 0.5f;
  float scaleInteractVal = 0.0025f;
  engine::Ref<Kestrolane::ZonePurchase> ZonePurchase;

  template <class V>
  void VisitFields(V& v) {
    v("_holder", _holder);
    v("_imageFill", _imageFill);
    v("buyZoneConfig", buyZoneConfig);
    v("buyCanvas", buyCanvas);
    v("_waitingTimeBeforePay", _waitingTimeBeforePay);
    v("_timeBetweenPay", _timeBetweenPay);
    v("spendingDuration", spendingDuration);
    v("visualFeedbackRateMax", visualFeedbackRateMax);
    v("visualFeedbackRate", visualFeedbackRate);
    v("spendingJumpHeight", spendingJumpHeight);
    v("spendingJumpDuration", spendingJumpDuration);
    v("scaleDuration", scaleDuration);
    v("scaleInteractVal", scaleInteractVal);
    v("ZonePurchase", ZonePurchase);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void ShowFill();
  // Scales the label canvas to `scale` over scaleDuration, after killing its running tweens.
  void ScaleCanvas(float scale);

  int32_t _defaultMoneyZone = 0;
  int32_t _moneyRemain = 0;
  tween::Tween _spendingTween;
  std::optional<engine::RoutineHandle> _payRoutine;
  int32_t _previousResourceSpentAmount = 0;
  int32_t _spawnResourceCount = 0;
  bool _vibrate = false;
  bool _playingSound = false;
  bool _spawned = false;
  engine::Ref<WalletSetup> _walletSetup;
  Wallet* _wallet = nullptr;
  float _oldScale = 0.01f;
  bool _hasCanvas = false;
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
