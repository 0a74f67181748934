/*
 * Turns a funnel step into its analytics event name by using the enum value as an index into a
 * table.
 */
#include "framework/Ads/AdManagerTypes.h"

#include <array>
#include <string>

#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::Ads {

void SendFunnel(EInterstitialAdsFunnel step) {
  // The entries must keep the enum's order and number: ADFN_ISC_E is 11 and picks the last of the
  // 12.
  static constexpr std::array<const char*, 12> kNames = {
      "ADFN_ISC_S",       "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON",    "ADFN_ISC_3_LV",
      "ADFN_ISC_4_INTER", "ADFN_ISC_5_N_N",   "ADFN_ISC_6_TRY",   "ADFN_ISC_7_CALLBACK",
      "ADFN_ISC_8_ID",    "ADFN_ISC_9_READY", "ADFN_ISC_10_CALL", "ADFN_ISC_E"};
  LaunchOps::AnalyticsSender::CustomEvent().Send(kNames[static_cast<size_t>(step)]);
}

}  // namespace Velmorant::Ads
