/*
 * Takes money from a player standing on a pad until its zone is paid for, then reveals the holder
 * behind it. InitBuyZone loads the price and remainder; entering starts a routine that waits until
 * the player stands still and then tweens the total paid. SpendMoney turns each tween value into a
 * payment, and leaving stops the tween and stores the remainder. The remainder, the last total and
 * the tween handle are shared by these steps.
 */
#include "game/Interaction/BuyZone.h"

#include <algorithm>
#include <string>

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/Util/Runtime/ZRUtils.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletSetup.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kHapticReset = 0.1f;
constexpr float kSoundReset = 1.5f;
// Below this remainder every payment step flies a bill.
constexpr int32_t kEveryStepBelow = 6;

}  // namespace

void BuyZone::Awake() {
  _hasCanvas = static_cast<bool>(buyCanvas);
  _waitingTimeBeforePay = std::max(_waitingTimeBeforePay, 0.0f);
  _timeBetweenPay = std::max(_timeBetweenPay, 0.0f);
}

void BuyZone::Start() {
  engine::ui::Canvas* canvas = buyCanvas.Get();
  // Entering enlarges the canvas relative to this scale and leaving returns to it, so it has to be
  // read while the canvas is at rest.
  _oldScale = canvas != nullptr ? canvas->GetTransform().LocalScale().x : 0.01f;
}

void BuyZone::OnDestroy() {
  // The two flag resets are filed under the pad's object and under this component.
  KAsync::Kill(vn::corelib::AsyncId(&GetGameObject()));
  KAsync::Kill(vn::corelib::AsyncId(static_cast<const engine::Object*>(this)));
}

void BuyZone::InitBuyZone() {
  Kestrolane::ZonePurchase* zone = ZonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Error("BuyZone " + GetGameObject().Name() + ": no zone");
    return;
  }
  // Payments work on these cached values and write the remainder back to the zone. A price of zero
  // or less makes CheckInteractable end without charging.
  _defaultMoneyZone = zone->Price();
  _moneyRemain = zone->MoneyRemain();
  _walletSetup = engine::Ref<WalletSetup>(GetComponent<WalletSetup>());
  if (WalletSetup* setup = _walletSetup.Get()) setup->InitMoney(_moneyRemain);
  ShowFill();
}

void BuyZone::ShowFill() {
  engine::ui::Image* fill = _imageFill.Get();
  if (fill == nullptr || _defaultMoneyZone == 0) return;
  // The bar shows the paid share: a price of 200 with 50 left gives 150 / 200 = 0.75.
  fill->SetFillAmount(static_cast<float>(_defaultMoneyZone - _moneyRemain) /
                      static_cast<float>(_defaultMoneyZone));
}

void BuyZone::ScaleCanvas(float scale) {
  engine::ui::Canvas* canvas = buyCanvas.Get();
  if (!_hasCanvas || canvas == nullptr) return;
  // Stops a resize still under way, so a quick exit does not compete with the enlarging tween for
  // the same transform.
  tween::KillTarget(canvas->GetTransform());
  tween::Scale(canvas->GetTransform(), scale, scaleDuration);
}

void BuyZone::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  // StopSpending clears this handle, not the end of the coroutine, so it also covers the time the
  // tween is running. A second start would charge the same remainder twice over.
  if (player == nullptr || _payRoutine) return;
  StartInteraction(*player);
}

void BuyZone::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  StopInteraction();
}

void BuyZone::StartInteraction(Player& player) {
  _vibrate = false;
  _playingSound = false;
  ScaleCanvas(_oldScale + scaleInteractVal);
  _payRoutine = StartRoutine(CheckInteractable(engine::Ref<Player>(&player)));
  _entered.Raise();
}

void BuyZone::StopInteraction() {
  // SpendMoney stores an overshoot as 0, and this test keeps a negative remainder from replacing
  // it.
  if (_moneyRemain >= 0) {
    if (Kestrolane::ZonePurchase* zone = ZonePurchase.Get()) zone->SetMoneyRemain(_moneyRemain);
  }
  ScaleCanvas(_oldScale);
  StopSpending();
  _exited.Raise();
}

void BuyZone::StopSpending() {
  if (AudioManager* audio = AudioManager::instance()) audio->StopSound();
  // Killing the tween ends payments in progress; stopping the routine covers an exit while it
  // still waits for the player to stand still.
  _spendingTween.Kill();
  if (_payRoutine) StopRoutine(*_payRoutine);
  _payRoutine.reset();
}

engine::Routine BuyZone::CheckInteractable(engine::Ref<Player> player) {
  while (player && player.Get()->GetInputMagnitude() > 0.0f) co_await engine::WaitForNextFrame();
  // The player may have been destroyed during the wait, which also ends the loop above.
  if (!player || _defaultMoneyZone <= 0) co_return;
  const int32_t paid = _defaultMoneyZone - _moneyRemain;
  // The tween counts the total paid, not the rest: a price of 200 with 50 left starts at 150. This
  // must match that start, or the first step would charge the 150 again.
  _previousResourceSpentAmount = paid;
  const engine::Ref<BuyZone> self(this);
  ArcadeIdleHelper::SpendResource(_defaultMoneyZone, paid, player.Get()->CurrentMoney(), _spendingTween,
                                  spendingDuration, tween::Ease::OutQuad, [self, player](int32_t x) {
                                    BuyZone* zone = self.Get();
                                    Player* payer = player.Get();
                                    if (zone != nullptr && payer != nullptr) zone->SpendMoney(*payer, x);
                                  });
}

void BuyZone::SpendMoney(Player& player, int32_t x) {
  // An empty wallet ends the spending but keeps the remainder, and the next entry carries on from
  // there.
  if (player.CurrentMoney() <= 0) {
    StopSpending();
    return;
  }
  // The charge is the rise since the last step: a total going from 150 to 157 takes 7 and brings a
  // remainder of 50 down to 43. No rise gives 0, which takes nothing.
  const int32_t amount = x - _previousResourceSpentAmount;
  // The flag spaces out sound starts: it is cleared after 1.5 s, or sooner by a new entry.
  if (amount > 0 && !_playingSound) {
    _playingSound = true;
    if (AudioManager* audio = AudioManager::instance())
      audio->PlaySound(std::string(Constants::ProcessingUnlock), 1.0f);
    const engine::Ref<BuyZone> self(this);
    KAsync::DelayCallInSeconds(
        [self] {
          if (BuyZone* zone = self.Get()) zone->_playingSound = false;
        },
        kSoundReset, vn::corelib::AsyncId(static_cast<const engine::Object*>(this)));
  }
  const MoneyGenerator* bills = player.MoneyGenerator();
  static const std::shared_ptr<const engine::Template> kNoBill;
  // The remainder passed here is still the one before this payment, and the choice to fly a bill
  // is based on it.
  SpendResource(player, bills != nullptr ? bills->MoneyTemplate() : kNoBill, amount, GetTransform(),
                _moneyRemain);
  _previousResourceSpentAmount = x;
  _moneyRemain -= amount;
  if (Wallet* wallet = _wallet) wallet->ShowMoneyAtZone(_moneyRemain);
  ShowFill();
  // The money left the wallet in this frame: the remainder lands on disk with it.
  if (amount != 0) {
    if (Kestrolane::ZonePurchase* zone = ZonePurchase.Get()) zone->SetMoneyRemain(std::max(_moneyRemain, 0));
  }
  if (_moneyRemain <= 0) {
    // Spending stops before the holder is revealed, so no further tween step charges a zone that
    // is paid off.
    StopSpending();
    SpawnItemHolder();
  }
}

void BuyZone::SpendResource(Player& player, const std::shared_ptr<const engine::Template>& poolObj,
                            int32_t amount, engine::Transform& moneyTargetPoint, int32_t remain) {
  if (amount == 0) return;
  player.RemoveMoney(amount);
  if (!_vibrate) {
    _vibrate = true;
    if (const Game* game = Game::instance()) game->VibrationEffect();
    const engine::Ref<BuyZone> self(this);
    KAsync::DelayCallInSeconds(
        [self] {
          if (BuyZone* zone = self.Get()) zone->_vibrate = false;
        },
        kHapticReset, vn::corelib::AsyncId(&GetGameObject()));
  }
  ++_spawnResourceCount;
  // With a maximum of 10 and a rate of 8 the threshold is 3: two payments pass without a bill and
  // the third flies one. A higher rate means more bills, and a threshold of 0 lets every payment
  // through.
  const int32_t threshold = remain < kEveryStepBelow ? 0 : visualFeedbackRateMax - visualFeedbackRate + 1;
  if (_spawnResourceCount < threshold) return;
  _spawnResourceCount = 0;
  // The money is already taken at this point, so a missing template or bill costs the visual and
  // not the payment.
  if (!poolObj) return;
  engine::GameObject* bill = vn::corelib::KPool::Get(poolObj->Name());
  if (bill == nullptr) return;
  bill->SetActive(true);
  bill->GetTransform().SetPosition(Utils::ZRUtils::CalculateVerticalTop(player.GetTransform()));
  const engine::Ref<engine::GameObject> flying(bill);
  ArcadeIdleHelper::Jump(bill->GetTransform(), moneyTargetPoint, spendingJumpHeight, 1, spendingJumpDuration,
                         [flying] { vn::corelib::KPool::Return(flying); });
}

void BuyZone::SpawnItemHolder() {
  if (_spawned) return;
  if (AudioManager* audio = AudioManager::instance())
    audio->PlaySound(std::string(Constants::CompletedUnlock), 1.0f);
  if (Kestrolane::ZonePurchase* zone = ZonePurchase.Get()) zone->SetStateTutorial.Raise();
  GoodsHolder* holder = _holder.Get();
  if (holder == nullptr) {
    engine::Runtime::Current().GetLog().Error("Holder null on: " + GetGameObject().Name());
    return;
  }
  // Set after the null check, so a pad without a holder is not marked as done; from here on,
  // repeated calls return at the top.
  _spawned = true;
  // A holder that is a GoodsGenerator skips the camera hold.
  if (dynamic_cast<GoodsGenerator*>(holder) == nullptr) {
    if (Game* game = Game::instance()) {
      if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->SetHoldCameraMove(true);
    }
  }
  // The holder is active before its effect plays and before listeners receive it. The pad switches
  // itself off last, once everything it has to raise has been raised.
  holder->GetGameObject().SetActive(true);
  holder->ShowEffectOpenZone();
  Spawned.Raise(holder);
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane
