/*
 * Ties the player object to shared state: it publishes itself for others to find and changes the
 * money and gem values held in shared variables. Currency arrives through two global events, and
 * the showFx flag decides whether it is added at once or counted up by a tween. Both ways end in
 * AddMoneyValue or AddDiamondValue. Money gained there also feeds the cash quest, while gems do
 * not. Shared variables are looked up in Awake, and each use allows for one that was not found.
 */
#include "game/Player/Player.h"

#include <memory>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "game/Animations/MoverAnimations.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/UI/DailyQuestSystem.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

using vn::corelib::KEvent;

void Player::Awake() {
  _playerRef = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef");
  // Opening finds the player through this same shared reference, so it has no figure to work with
  // until this has run.
  if (_playerRef != nullptr) _playerRef->SetValue(engine::Ref<Player>(this));
  _inputMove = GlobalSO::GetSO<sharedvars::ScriptableVector2>("input_move");
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void Player::OnEnable() {
  KEvent::AddListener(ADD_MONEY, engine::Action<int32_t, bool>(this, &Player::AddMoney));
  KEvent::AddListener(ADD_GEM, engine::Action<int32_t, bool>(this, &Player::AddGem));
}

void Player::OnDisable() {
  KEvent::RemoveListener(ADD_MONEY, engine::Action<int32_t, bool>(this, &Player::AddMoney));
  KEvent::RemoveListener(ADD_GEM, engine::Action<int32_t, bool>(this, &Player::AddGem));
}

// A missing inventory or cart manager counts as empty.
bool Player::IsEmptyHand() const {
  const Kestrolane::Inventory* inventory = _inventory.Get();
  const Kestrolane::ManagerCart* carts = _managerCart.Get();
  return (inventory == nullptr || inventory->IsEmpty()) && (carts == nullptr || carts->IsEmpty());
}

int32_t Player::CurrentMoney() const {
  return _playerGold != nullptr ? _playerGold->Value() : 0;
}

int32_t Player::CurrentGem() const {
  return _playerGem != nullptr ? _playerGem->Value() : 0;
}

engine::Animator* Player::GetAnimator() const {
  const MoverAnimations* animations = moverAnimations.Get();
  return animations != nullptr ? animations->animator() : nullptr;
}

void Player::AddMoney(int32_t value, bool showFx) {
  if (showFx) {
    CountUp(Currency::Money, value);
  } else {
    AddMoneyValue(value);
  }
}

void Player::AddGem(int32_t gem, bool showFx) {
  if (showFx) {
    CountUp(Currency::Gem, gem);
  } else {
    AddDiamondValue(gem);
  }
}

void Player::AddMoneyValue(int32_t value) {
  if (_playerGold == nullptr) return;
  const int32_t before = _playerGold->Value();
  _playerGold->SetValue(before + value);
  // Only a real rise counts for the quest: going from 100 to 150 reports 50, while a negative or
  // zero value reports nothing. The zero case is common, since a count-up can repeat a number
  // between frames.
  if (_playerGold->Value() - before > 0) OnCashCollected(value);
}

void Player::AddDiamondValue(int32_t value) {
  if (_playerGem != nullptr) _playerGem->SetValue(_playerGem->Value() + value);
}

void Player::SetMoneyValue(int32_t value) {
  if (_playerGold == nullptr) return;
  const int32_t before = _playerGold->Value();
  _playerGold->SetValue(value);
  // The quest gets the difference and not the new total: going from 100 to 250 reports 150.
  OnCashCollected(value - before);
}

void Player::RemoveMoney(int32_t amount) {
  if (amount != 0 && _playerGold != nullptr) _playerGold->SetValue(_playerGold->Value() - amount);
}

// Overwrites the balance without telling the quest, unlike SetMoneyValue.
void Player::UpdateWalletOfResourceCount(int32_t money) {
  if (_playerGold != nullptr) _playerGold->SetValue(money);
}

float Player::GetInputMagnitude() const {
  return _inputMove != nullptr ? _inputMove->Value().Magnitude() : 0.0f;
}

void Player::CountUp(Currency currency, int32_t amount) {
  // A count-up under way gives its whole amount first.
  _smoothTween.Kill(true);
  // Shared ownership keeps the running total alive after this method returns, as the tween calls
  // the step later.
  auto added = std::make_shared<int32_t>(0);
  engine::Action<int32_t> step = [this, currency, added](int32_t value) {
    // The tween reports totals, but the wallet needs increments. For an amount of 100 reported as
    // 0, 37, 80, 100, the gains are 0, 37, 43 and 20, which add up to 100.
    const int32_t gain = value - *added;
    *added = value;
    if (currency == Currency::Money) {
      AddMoneyValue(gain);
    } else {
      AddDiamondValue(gain);
    }
  };
  _smoothTween =
      tween::ToInt([] { return 0; }, std::move(step), amount, smoothDuration, this).SetDelay(delay);
  // Sent at once, while the count-up itself starts only after the delay.
  KEvent::Dispatch(currency == Currency::Money ? TRIGGER_MONEY_FX : TRIGGER_GEM_FX);
}

void Player::OnCashCollected(int32_t amount) {
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::CollectCash, amount);
}

}  // namespace Kestrolane
