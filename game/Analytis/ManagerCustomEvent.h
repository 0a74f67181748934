/*
 * Gives the game's events typed senders, so callers pass enums and numbers and the conversion to
 * text stays in one class. Purchase, currency and upgrade kinds are sent as their numbers, while
 * an ad format goes out by name or as the service's own type. The EnumValues functions and the
 * EnumNames tables at the end list the members by hand, so a new enumerator has to be added there
 * as well.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "framework/Util/EnumNames.h"

namespace Kestrolane {

// The game's events for the live-ops analytics service: named custom events with text parameters,
// and the two ad-event calls. Kept across scene loads by the first instance; a later copy removes
// its own object.
class ManagerCustomEvent : public engine::Behaviour {
 public:
  enum class TypeFormat : int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };
  // The number is what the "Purchase" event carries, so renumbering a member would give events
  // already collected a different meaning. New kinds are best added at the end.
  enum class PurchaseType : int32_t {
    Shelf = 0,
    Staff = 1,
    NewStage = 2,
    Character_Upgrade = 3,
    Staff_Upgrade = 4
  };
  // Sent as its number under "purchase_currency_type": Gem arrives as "1".
  enum class PurchaseCurrenyType : int32_t { Money = 0, Gem = 1, RV = 2 };
  enum class UpgradeType : int32_t { Capacity = 0, Speed = 1 };
  // SentAdShownRV takes its status as text, so a caller holding this enum converts it with
  // ToString first.
  enum class CompletionStatus : int32_t { Completed = 0, False = 1 };

  // The array's size is part of the return type. A fourth member needs both the 4 and its entry:
  // an entry beyond the size does not compile, while a member left out goes unnoticed. The
  // overloads below work the same way.
  friend constexpr std::array<TypeFormat, 3> EnumValues(TypeFormat) {
    return {TypeFormat::Interstitial, TypeFormat::Rewarded, TypeFormat::Banner};
  }
  friend constexpr std::array<PurchaseType, 5> EnumValues(PurchaseType) {
    return {PurchaseType::Shelf, PurchaseType::Staff, PurchaseType::NewStage, PurchaseType::Character_Upgrade,
            PurchaseType::Staff_Upgrade};
  }
  friend constexpr std::array<PurchaseCurrenyType, 3> EnumValues(PurchaseCurrenyType) {
    return {PurchaseCurrenyType::Money, PurchaseCurrenyType::Gem, PurchaseCurrenyType::RV};
  }
  friend constexpr std::array<UpgradeType, 2> EnumValues(UpgradeType) {
    return {UpgradeType::Capacity, UpgradeType::Speed};
  }
  friend constexpr std::array<CompletionStatus, 2> EnumValues(CompletionStatus) {
    return {CompletionStatus::Completed, CompletionStatus::False};
  }

  static ManagerCustomEvent* instance();

  // The member's name, as the events send it.
  static std::string ToString(TypeFormat format);
  static std::string ToString(CompletionStatus status);

  void SentEventTutorialStepCompleted(const std::string& stepID, const std::string& stepName);
  // For a shelf, purchase_id is the zone's step name; for a new stage it is the purchaseId set on
  // the zone.
  void SentEventPurchase(PurchaseType purchase, const std::string& purchase_id,
                         PurchaseCurrenyType purchase_currency_type, int32_t purchase_price,
                         int32_t current_cash);
  void SentEventCharacter_Upgrade(UpgradeType upgradeType, const std::string& upgrade_rank,
                                  PurchaseCurrenyType purchase_currency_type, int32_t purchase_price,
                                  int32_t current_cash, int32_t user_level);
  void SentEventStaff_Upgrade(UpgradeType upgradeType, const std::string& upgrade_rank,
                              PurchaseCurrenyType purchase_currency_type, int32_t purchase_price,
                              int32_t current_cash, int32_t user_level);
  void SentEventLevel_Upgrade(int32_t user_level, int32_t current_cash, int32_t total_cash);

  // The service's ad view: the format's name and the location.
  void SentTrackAdEvent(TypeFormat typeFormat, const std::string& location);
  // The service's ad shown: the stage in decimal, the placement, the format's name and the status.
  void SentAdShownRV(int32_t playerMaxStage, const std::string& placement, TypeFormat typeFormat,
                     const std::string& completedStatus);

  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SendUpgrade(const char* eventName, UpgradeType upgradeType, const std::string& upgrade_rank,
                   PurchaseCurrenyType purchase_currency_type, int32_t purchase_price, int32_t current_cash,
                   int32_t user_level);
};

}  // namespace Kestrolane

namespace Velmorant::Util {

// A specialization has to be declared in a namespace that encloses its template, which is why
// Kestrolane is closed before this point. It must also come before any use that would instantiate
// EnumNames for this type.
template <>
struct EnumNames<Kestrolane::ManagerCustomEvent::PurchaseType> {
  using E = Kestrolane::ManagerCustomEvent::PurchaseType;
  // Pairs each enumerator with its text; these names are separate from the "Purchase" event, which
  // sends NewStage as "2".
  static constexpr std::pair<std::string_view, E> kMembers[] = {{"Shelf", E::Shelf},
                                                                {"Staff", E::Staff},
                                                                {"NewStage", E::NewStage},
                                                                {"Character_Upgrade", E::Character_Upgrade},
                                                                {"Staff_Upgrade", E::Staff_Upgrade}};
};

template <>
struct EnumNames<Kestrolane::ManagerCustomEvent::PurchaseCurrenyType> {
  using E = Kestrolane::ManagerCustomEvent::PurchaseCurrenyType;
  static constexpr std::pair<std::string_view, E> kMembers[] = {
      {"Money", E::Money}, {"Gem", E::Gem}, {"RV", E::RV}};
};

}  // namespace Velmorant::Util
