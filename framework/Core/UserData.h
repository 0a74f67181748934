#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmorant::Core {

// The persisted user record. Its JSON lists the fields in exactly this order, with these names.
struct UserData {
  static constexpr int32_t SKIN_ID_MAX = 100;
  static constexpr int32_t BANNER_ID_MAX = 10;
  static constexpr const char* FILENAME = "UserData";

  int32_t score = 0;
  int32_t last_ranking = 0;
  std::string analytics_id;
  int32_t color = -1;
  int32_t skin = -1;
  int32_t item = -1;
  int32_t coin = 0;
  int32_t key = 0;
  int32_t stage = 1;
  int32_t adimpressionCount = 0;
  int32_t rvimpressionCount = 0;
  int32_t isimpressionCount = 0;
  std::string nick_name;
  std::string country = "US";
  std::string createTime;
  std::string updateTime;
  std::vector<int32_t> banner_total_cnt = std::vector<int32_t>(BANNER_ID_MAX + 1, 0);
  std::vector<int32_t> banner_daily_cnt = std::vector<int32_t>(BANNER_ID_MAX + 1, 0);
  std::vector<int32_t> banner_daily_time = std::vector<int32_t>(BANNER_ID_MAX + 1, 0);
  std::vector<int32_t> skin_piece_cnt = std::vector<int32_t>(SKIN_ID_MAX + 1, 0);
  std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1, false);
  std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1, false);
  bool is_country_unlocked = false;
  bool is_reward_shown = false;
  int32_t roundCoin = 0;
  bool isOnOpenAppAds = false;

  template <class V>
  void VisitFields(V& v) {
    v("score", score);
    v("last_ranking", last_ranking);
    v("analytics_id", analytics_id);
    v("color", color);
    v("skin", skin);
    v("item", item);
    v("coin", coin);
    v("key", key);
    v("stage", stage);
    v("adimpressionCount", adimpressionCount);
    v("rvimpressionCount", rvimpressionCount);
    v("isimpressionCount", isimpressionCount);
    v("nick_name", nick_name);
    v("country", country);
    v("createTime", createTime);
    v("updateTime", updateTime);
    v("banner_total_cnt", banner_total_cnt);
    v("banner_daily_cnt", banner_daily_cnt);
    v("banner_daily_time", banner_daily_time);
    v("skin_piece_cnt", skin_piece_cnt);
    v("skin_unlock", skin_unlock);
    v("skin_find", skin_find);
    v("is_country_unlocked", is_country_unlocked);
    v("is_reward_shown", is_reward_shown);
    v("roundCoin", roundCoin);
    v("isOnOpenAppAds", isOnOpenAppAds);
  }

  // Reads "UserData". An empty or missing text gives a fresh record, written at once; so does a
  // text that does not parse as a JSON object, after it was reported and moved aside. Empty banner
  // totals reset the three banner arrays to 11 zeros.
  static UserData LoadFromLocal();
  // Stamps updateTime with the local time and writes the record; false when it was not written.
  bool SaveToLocal();
};

}  // namespace Velmorant::Core
