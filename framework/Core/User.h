#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/encoding/BigInteger.h"
#include "engine/services/time/DateTime.h"
#include "framework/Core/UserData.h"

namespace Velmorant::Core {

// The framework's record of the player as the app services see it, in two files: "UserData" (the
// record's JSON) and "UserData_BigCoin" (a big integer in decimal). Saving is lazy: setters mark the
// record dirty and Save() writes both files. Per runtime; every accessor loads the record first
// when it is not loaded yet.
class User {
 public:
  static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";

  User() = delete;

  // Loads the record when it is not loaded, then reads "UserData_BigCoin" every time (0 when absent;
  // text that is not an integer is reported and moved aside, and reads 0).
  static void Init();
  static bool IsInitialize();
  // When dirty, writes "UserData", then "UserData_BigCoin". The record stays dirty when either
  // write failed, so the next Save() tries again.
  static void Save();
  static bool IsDirty();

  static int32_t Stage();
  static void SetStage(int32_t value);
  static bool IsOnOpenAppAds();
  // Only a different value is stored and marks the record dirty.
  static void SetIsOnOpenAppAds(bool value);
  static bool IsRewardShown();
  static void SetIsRewardShown(bool value);
  static int32_t AdImpressionCount();
  static void SetAdImpressionCount(int32_t value);
  static int32_t RvImpressionCount();
  static void SetRvImpressionCount(int32_t value);
  static int32_t IsImpressionCount();
  static void SetIsImpressionCount(int32_t value);
  // 0 instead of a negative value; raises OnChangedCoinEvent with the stored value.
  static int32_t Coin();
  static void SetCoin(int32_t value);
  // 0 instead of a negative value; raises OnChangeBigCoinEvent with the stored value.
  static const engine::BigInteger& BigCoin();
  static void SetBigCoin(const engine::BigInteger& value);
  static int32_t RoundCoin();
  static void SetRoundCoin(int32_t value);
  static int32_t Key();
  static void SetKey(int32_t value);
  static int32_t Score();
  static void SetScore(int32_t value);
  static int32_t LastRanking();
  static void SetLastRanking(int32_t value);
  static const std::string& NickName();
  static void SetNickName(std::string value);
  static const std::string& Country();
  static void SetCountry(std::string value);
  static int32_t Skin();
  static void SetSkin(int32_t value);
  static int32_t Item();
  static void SetItem(int32_t value);
  static int32_t Color();
  static void SetColor(int32_t value);
  static bool IsCountryUnlocked();
  static void SetIsCountryUnlocked(bool value);
  static const std::string& ANALYTICS_UID();
  static void SetANALYTICS_UID(std::string value);

  // Not persisted.
  static int32_t LastLoseCoin();
  static void SetLastLoseCoin(int32_t value);
  // The local time of the class's first use, then of the last full-screen ad's close.
  static engine::DateTime LastAdTime();
  static void SetLastAdTime(engine::DateTime value);

  static engine::Event<int32_t>& OnChangedCoinEvent();
  static engine::Event<engine::BigInteger>& OnChangeBigCoinEvent();

  // Skins and banners: an id beyond an array reads 0 or false.
  static int32_t GetSkinCnt(int32_t id);
  static bool IsSkinFound(int32_t id);
  static bool IsSkinUnlocked(int32_t id);
  // An id beyond the array grows it with zeros or false up to that id.
  static void IncreaseSkinCnt(int32_t id, int32_t val);
  static void SetSkinFound(int32_t id);
  static void SetSkinUnlocked(int32_t id);
  static void SetSkinUnlockedAll();
  static int32_t GetBannerCount(int32_t id);
  // Resets the daily count when its stored day of the month is not today's.
  static int32_t GetDailyBannerCount(int32_t id);
  static void IncreaseBannerCount(int32_t id);
};

}  // namespace Velmorant::Core
