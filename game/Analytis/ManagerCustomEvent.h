#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/Util/EnumNames.h"

namespace Kestrolane {

// The game's analytics-event sender. Its kinds of purchase, currency, upgrade and ad format are the
// values the events carry as decimal integers.
class ManagerCustomEvent {
 public:
  enum class PurchaseType : int32_t {
    Shelf = 0,
    Staff = 1,
    NewStage = 2,
    Character_Upgrade = 3,
    Staff_Upgrade = 4
  };
  friend constexpr std::array<PurchaseType, 5> EnumValues(PurchaseType) {
    return {PurchaseType::Shelf, PurchaseType::Staff, PurchaseType::NewStage, PurchaseType::Character_Upgrade,
            PurchaseType::Staff_Upgrade};
  }

  enum class PurchaseCurrenyType : int32_t { Money = 0, Gem = 1, RV = 2 };
  friend constexpr std::array<PurchaseCurrenyType, 3> EnumValues(PurchaseCurrenyType) {
    return {PurchaseCurrenyType::Money, PurchaseCurrenyType::Gem, PurchaseCurrenyType::RV};
  }

  enum class UpgradeType : int32_t { Capacity = 0, Speed = 1 };
  friend constexpr std::array<UpgradeType, 2> EnumValues(UpgradeType) {
    return {UpgradeType::Capacity, UpgradeType::Speed};
  }

  enum class TypeFormat : int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };
  friend constexpr std::array<TypeFormat, 3> EnumValues(TypeFormat) {
    return {TypeFormat::Interstitial, TypeFormat::Rewarded, TypeFormat::Banner};
  }
};

}  // namespace Kestrolane

namespace Velmorant::Util {

template <>
struct EnumNames<Kestrolane::ManagerCustomEvent::PurchaseType> {
  using E = Kestrolane::ManagerCustomEvent::PurchaseType;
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
