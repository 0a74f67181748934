/*
 * Keeps readiness as membership in a set of unit ids, which the test changes and the queries look
 * up after recording themselves.
 */
#include "sdk/ads/ScriptedAdMediation.h"

namespace sdk {
namespace {

// Repeating a value is harmless: inserting a present unit or erasing an absent one changes
// nothing.
void SetFlag(std::set<std::string>& ready, const std::string& unit, bool value) {
  if (value) {
    ready.insert(unit);
  } else {
    ready.erase(unit);
  }
}

}  // namespace

void ScriptedAdMediation::SetInterstitialReady(const std::string& unit, bool ready) {
  SetFlag(_readyInterstitials, unit, ready);
}

void ScriptedAdMediation::SetRewardedAdReady(const std::string& unit, bool ready) {
  SetFlag(_readyRewardedAds, unit, ready);
}

bool ScriptedAdMediation::IsInterstitialReady(const std::string& unit) {
  Record("IsInterstitialReady", unit);
  // A unit never set is not ready, and contains does not add it.
  return _readyInterstitials.contains(unit);
}

bool ScriptedAdMediation::IsRewardedAdReady(const std::string& unit) {
  Record("IsRewardedAdReady", unit);
  return _readyRewardedAds.contains(unit);
}

}  // namespace sdk
