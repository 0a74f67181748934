#pragma once

#include <string_view>

namespace Velmorant::Ads {

// The result of a rewarded show (AdManager::Code).
enum class Code { NONE = 0, REWARED = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, LOAD_FAIL = 5, TIME_OUT = 6 };

inline std::string_view ToString(Code code) {
  switch (code) {
    case Code::REWARED:
      return "REWARED";
    case Code::SUCCESS:
      return "SUCCESS";
    case Code::FAIL:
      return "FAIL";
    case Code::CANCEL:
      return "CANCEL";
    case Code::LOAD_FAIL:
      return "LOAD_FAIL";
    case Code::TIME_OUT:
      return "TIME_OUT";
    default:
      return "NONE";
  }
}

// Where the banner sits (AdManager::BannerPosiiton).
enum class BannerPosiiton { TOP = 0, BOTTOM = 1 };

// The interstitial funnel: each member's name is a custom analytics event.
enum class EInterstitialAdsFunnel {
  ADFN_ISC_S = 0,
  ADFN_ISC_1_CHECK = 1,
  ADFN_ISC_2_ON = 2,
  ADFN_ISC_3_LV = 3,
  ADFN_ISC_4_INTER = 4,
  ADFN_ISC_5_N_N = 5,
  ADFN_ISC_6_TRY = 6,
  ADFN_ISC_7_CALLBACK = 7,
  ADFN_ISC_8_ID = 8,
  ADFN_ISC_9_READY = 9,
  ADFN_ISC_10_CALL = 10,
  ADFN_ISC_E = 11,
};

// Sends the funnel step as a custom event without parameters.
void SendFunnel(EInterstitialAdsFunnel step);

}  // namespace Velmorant::Ads
