/*
 * Turns game actions into named events with text parameters and hands them to the service behind
 * AppPorts::LiveOps(). The senders keep no state: each builds its call from its arguments, with
 * numbers and most enums written in decimal by Number. The only shared state is the reference to
 * the first instance, which Awake claims, Start checks and OnDestroy gives up.
 */
#include "game/Analytis/ManagerCustomEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Core/AppPorts.h"

namespace Kestrolane {

namespace {

// Held by the current Runtime instead of a variable in this file, so the registered instance
// belongs to that runtime.
struct ManagerCustomEventStatics {
  engine::Ref<ManagerCustomEvent> instance;
};

ManagerCustomEventStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerCustomEventStatics>();
}

// An int32_t argument picks this overload over the template below, because a plain function wins
// when both match equally well.
std::string Number(int32_t value) {
  return std::to_string(value);
}

// Takes the enums, which are scoped and do not turn into integers by themselves.
// PurchaseType::NewStage becomes "2", so changing an enumerator's value changes the data that is
// sent.
template <class E>
std::string Number(E value) {
  return std::to_string(static_cast<int32_t>(value));
}

// Banner leaves the switch and shares the final return, so a value outside the enum is also
// treated as a banner and no path ends without a result. ToString(TypeFormat) follows the same
// pattern.
sdk::AdViewType ViewType(ManagerCustomEvent::TypeFormat format) {
  switch (format) {
    case ManagerCustomEvent::TypeFormat::Interstitial:
      return sdk::AdViewType::Interstitial;
    case ManagerCustomEvent::TypeFormat::Rewarded:
      return sdk::AdViewType::Rewarded;
    case ManagerCustomEvent::TypeFormat::Banner:
      break;
  }
  return sdk::AdViewType::Banner;
}

}  // namespace

// Null until an instance has run Awake and again after that instance is destroyed, so callers test
// it.
ManagerCustomEvent* ManagerCustomEvent::instance() {
  return Statics().instance.Get();
}

std::string ManagerCustomEvent::ToString(TypeFormat format) {
  switch (format) {
    case TypeFormat::Interstitial:
      return "Interstitial";
    case TypeFormat::Rewarded:
      return "Rewarded";
    case TypeFormat::Banner:
      break;
  }
  return "Banner";
}

// Compares with Completed alone, so any other value gives "False".
std::string ManagerCustomEvent::ToString(CompletionStatus status) {
  return status == CompletionStatus::Completed ? "Completed" : "False";
}

// The first instance registers itself and is kept across loads. A later one destroys its whole
// game object, other components included, and returns before it can replace the reference.
void ManagerCustomEvent::Awake() {
  if (Statics().instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  Statics().instance = engine::Ref<ManagerCustomEvent>(this);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

// The check leaves starting the service to the registered instance; a copy turned away by Awake
// does nothing here.
void ManagerCustomEvent::Start() {
  // Idempotent: the boot's remote-config step may have started the service already.
  if (instance() == this) Velmorant::Core::AppPorts::LiveOps().Start();
}

void ManagerCustomEvent::OnDestroy() {
  // A rejected copy is destroyed too, so without this test its end would clear the first
  // instance's reference and instance() would return null while that instance still lives.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ManagerCustomEvent::SentEventTutorialStepCompleted(const std::string& stepID,
                                                        const std::string& stepName) {
  Velmorant::Core::AppPorts::LiveOps().SendCustomEvent("tutorialStepCompleted",
                                                       {{"stepID", stepID}, {"stepName", stepName}});
}

// A shelf bought for 50 with Money, with 120 as the cash argument, goes out as purchase_type "0",
// purchase_currency_type "0", purchase_price "50" and current_cash "120". The cash is sent as
// given; the price is not subtracted from it.
void ManagerCustomEvent::SentEventPurchase(PurchaseType purchase, const std::string& purchase_id,
                                           PurchaseCurrenyType purchase_currency_type, int32_t purchase_price,
                                           int32_t current_cash) {
  Velmorant::Core::AppPorts::LiveOps().SendCustomEvent(
      "Purchase", {{"purchase_type", Number(purchase)},
                   {"purchase_id", purchase_id},
                   {"purchase_currency_type", Number(purchase_currency_type)},
                   {"purchase_price", Number(purchase_price)},
                   {"current_cash", Number(current_cash)}});
}

void ManagerCustomEvent::SentEventCharacter_Upgrade(UpgradeType upgradeType, const std::string& upgrade_rank,
                                                    PurchaseCurrenyType purchase_currency_type,
                                                    int32_t purchase_price, int32_t current_cash,
                                                    int32_t user_level) {
  SendUpgrade("Character_Upgrade", upgradeType, upgrade_rank, purchase_currency_type, purchase_price,
              current_cash, user_level);
}

void ManagerCustomEvent::SentEventStaff_Upgrade(UpgradeType upgradeType, const std::string& upgrade_rank,
                                                PurchaseCurrenyType purchase_currency_type,
                                                int32_t purchase_price, int32_t current_cash,
                                                int32_t user_level) {
  SendUpgrade("Staff_Upgrade", upgradeType, upgrade_rank, purchase_currency_type, purchase_price,
              current_cash, user_level);
}

// Common body of the two upgrade events, which differ only in eventName and so always carry the
// same six keys. The rank is forwarded as the caller's text, while a Speed upgrade is sent as
// upgrade_type "1".
void ManagerCustomEvent::SendUpgrade(const char* eventName, UpgradeType upgradeType,
                                     const std::string& upgrade_rank,
                                     PurchaseCurrenyType purchase_currency_type, int32_t purchase_price,
                                     int32_t current_cash, int32_t user_level) {
  Velmorant::Core::AppPorts::LiveOps().SendCustomEvent(
      eventName, {{"upgrade_type", Number(upgradeType)},
                  {"upgrade_rank", upgrade_rank},
                  {"purchase_currency_type", Number(purchase_currency_type)},
                  {"purchase_price", Number(purchase_price)},
                  {"current_cash", Number(current_cash)},
                  {"user_level", Number(user_level)}});
}

void ManagerCustomEvent::SentEventLevel_Upgrade(int32_t user_level, int32_t current_cash,
                                                int32_t total_cash) {
  Velmorant::Core::AppPorts::LiveOps().SendCustomEvent("Level_Upgrade",
                                                       {{"user_level", Number(user_level)},
                                                        {"current_cash", Number(current_cash)},
                                                        {"total_cash", Number(total_cash)}});
}

void ManagerCustomEvent::SentTrackAdEvent(TypeFormat typeFormat, const std::string& location) {
  Velmorant::Core::AppPorts::LiveOps().TrackAdView(ViewType(typeFormat), location);
}

// The status is free text and is passed on unchecked; ToString(CompletionStatus) produces the two
// standard texts for it.
void ManagerCustomEvent::SentAdShownRV(int32_t playerMaxStage, const std::string& placement,
                                       TypeFormat typeFormat, const std::string& completedStatus) {
  Velmorant::Core::AppPorts::LiveOps().TrackAdShown(Number(playerMaxStage), placement, ToString(typeFormat),
                                                    completedStatus);
}

}  // namespace Kestrolane
