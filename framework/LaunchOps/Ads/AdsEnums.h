/*
 * Defines the ad placement and banner position values, with helpers that list them and turn
 * placements into text. The enum, its EnumValues list and its ToString names are separate copies,
 * so a new placement must be added to each of them.
 */
#pragma once

#include <array>
#include <string_view>

namespace Velmorant::LaunchOps::Ads {

// The game's ad placements and banner position. A placement's member name is the placement text
// sent to analytics and to the ad SDK.
enum class EBannerPosition { Top = 0, Bottom = 1 };

enum class EInterstitialPlacement { Unknown = 0, play_is = 1 };

enum class ERewardedPlacement {
  Unknown = 0,
  money_box = 1,
  boostup_scooter = 2,
  HR_upgrade = 3,
  Upgrade_character = 4,
  LevelUp_transfermap = 5,
  cleaning_employee = 6,
  onlineorder_2X = 7,
  next_onlineorder = 8,
  levelUp_InGame = 9,
};

// The argument only selects the overload by its type; its value is not used.
constexpr std::array<EBannerPosition, 2> EnumValues(EBannerPosition) {
  return {EBannerPosition::Top, EBannerPosition::Bottom};
}

constexpr std::array<EInterstitialPlacement, 2> EnumValues(EInterstitialPlacement) {
  return {EInterstitialPlacement::Unknown, EInterstitialPlacement::play_is};
}

constexpr std::array<ERewardedPlacement, 10> EnumValues(ERewardedPlacement) {
  return {ERewardedPlacement::Unknown,           ERewardedPlacement::money_box,
          ERewardedPlacement::boostup_scooter,   ERewardedPlacement::HR_upgrade,
          ERewardedPlacement::Upgrade_character, ERewardedPlacement::LevelUp_transfermap,
          ERewardedPlacement::cleaning_employee, ERewardedPlacement::onlineorder_2X,
          ERewardedPlacement::next_onlineorder,  ERewardedPlacement::levelUp_InGame};
}

inline std::string_view ToString(EInterstitialPlacement placement) {
  return placement == EInterstitialPlacement::play_is ? "play_is" : "Unknown";
}

// The enum's number is the index into kNames, so the names must keep the enum's order without
// gaps: onlineorder_2X is 7 and reads kNames[7].
inline std::string_view ToString(ERewardedPlacement placement) {
  static constexpr std::array<std::string_view, 10> kNames = {
      "Unknown",           "money_box",           "boostup_scooter",   "HR_upgrade",
      "Upgrade_character", "LevelUp_transfermap", "cleaning_employee", "onlineorder_2X",
      "next_onlineorder",  "levelUp_InGame"};
  // A negative value becomes a huge index here, so the bounds test below gives it "Unknown" as
  // well.
  const auto index = static_cast<size_t>(placement);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace Velmorant::LaunchOps::Ads
