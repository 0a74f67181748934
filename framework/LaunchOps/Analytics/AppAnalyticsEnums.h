/*
 * Gives the app-analytics events, actions and parameters typed names and turns them into the texts
 * sent. Each ToString() overload uses the enumerator's number as an index into its own table, so
 * an enumeration and its table have to be changed together. The views returned point at string
 * literals and stay valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace Velmorant::LaunchOps {

// App-analytics event names, "action" values and parameter names: each member's name is the text
// sent.
enum class EAppAnalyticsEvent {
  // The numbers must run from 0 without gaps and in the order of the name table. A new member goes
  // at the end, together with its text and a larger array size.
  ad_interstitial = 0,
  ad_rewarded = 1,
  ad_banner = 2,
  ad_impression_invalid = 3,
  ad_native = 4,
  level_start = 5,
  level_end = 6,
  tutorial_complete = 7,
  earn_virtual_currency = 8,
  spend_virtual_currency = 9,
};

enum class EAppAnalyticsAction {
  load = 0,
  fail_load = 1,
  loaded = 2,
  prompt = 3,
  start = 4,
  fail_start = 5,
  show = 6,
  fail_show = 7,
  complete = 8,
  fail_complete = 9,
  click = 10,
  revenue_paid = 11,
};

// AppAnalyticsHelper writes its parameter names as plain literals, so renaming a member here does
// not change the events it sends.
enum class EAppAnalyticsParamKey {
  action = 0,
  placement = 1,
  is_first = 2,
  world_id = 3,
  stage_id = 4,
  stage_state = 5,
  fail = 6,
  success = 7,
  timespent = 8,
  virtual_currency_name = 9,
  item_name = 10,
  value = 11,
  fail_platform = 12,
  fail_code = 13,
};

// level_end is 6 and picks the seventh entry, "level_end". The index is not checked, so a number
// cast to the enumeration must lie within 0 to 9.
inline std::string_view ToString(EAppAnalyticsEvent value) {
  static constexpr std::array<std::string_view, 10> kNames = {"ad_interstitial",
                                                              "ad_rewarded",
                                                              "ad_banner",
                                                              "ad_impression_invalid",
                                                              "ad_native",
                                                              "level_start",
                                                              "level_end",
                                                              "tutorial_complete",
                                                              "earn_virtual_currency",
                                                              "spend_virtual_currency"};
  return kNames[static_cast<size_t>(value)];
}

inline std::string_view ToString(EAppAnalyticsAction value) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "load", "fail_load", "loaded",   "prompt",        "start", "fail_start",
      "show", "fail_show", "complete", "fail_complete", "click", "revenue_paid"};
  // An array size raised without adding the text still compiles and leaves an empty name at the
  // end, while a text too many is a compile error.
  return kNames[static_cast<size_t>(value)];
}

inline std::string_view ToString(EAppAnalyticsParamKey value) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "action",      "placement", "is_first",      "world_id",  "stage_id",
      "stage_state", "fail",      "success",       "timespent", "virtual_currency_name",
      "item_name",   "value",     "fail_platform", "fail_code"};
  return kNames[static_cast<size_t>(value)];
}

}  // namespace Velmorant::LaunchOps
