#pragma once

#include <string_view>

namespace Velmorant::LaunchOps {

// Analytics texts: the member names of these enumerations are the values sent.
struct AnalyticsString {
  static constexpr std::string_view COIN = "coin";

  enum class AD_Placement {
    none = 0,
    flag = 1,
    shopcoin = 2,
    shopopen_cool_ = 3,
    levelend = 4,
    unlock_cool_ = 5,
    treasurebox = 6,
    colorchange = 7,
    levelend_ad3x = 8,
    shop_coin = 9,
    shop_item_ = 10,
    shadow_open = 11,
    undo = 12,
    redo = 13,
    skinshop = 14,
    ThemePurchase = 15,
    special_enter = 16,
    magic_mid = 17,
    magic_end = 18,
    bonus_enter = 19,
    jump_daily = 20,
    ThemeUnlock = 21,
    ThemeAdCo = 22
  };
  enum class ItemType { buy = 0, reward = 1, holiday_item = 2 };
  enum class ItemID {
    LevelEnd = 0,
    RoundEnd = 1,
    LevelendAd3x = 2,
    LevelendAd = 3,
    Shop = 4,
    SkinShop = 5,
    LevelendPlay = 6,
    RandomUnlock = 7,
    TreasureShop = 8,
    BonusGame = 9
  };
  // The app-analytics placements.
  enum class AppAnalyticsPlacement {
    flag = 0,
    shopcoin = 1,
    shopopen_cool_ = 2,
    levelend = 3,
    unlock_cool_ = 4,
    levelend_ad3x = 5,
    skinshop = 6,
    levelend_play = 7,
    skinshop_cute = 8,
    random_unlock = 9,
    app_start = 10
  };

  // The default interstitial placement of the ad manager: the name of AppAnalyticsPlacement::levelend.
  static constexpr std::string_view LevelEndPlacement = "levelend";
};

}  // namespace Velmorant::LaunchOps
