/*
 * Plays both kinds of full-screen ad as a routine that waits, then reports success.
 */
#include "framework/Ads/Adapter/EditorAdapter.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"

namespace Velmorant::Ads::Adapter {

void EditorAdapter::ShowInterstitial(std::function<void(bool)> callback, const std::string&, bool, float) {
  Core::App::StartRoutine(Interstitial(std::move(callback)));
}

void EditorAdapter::ShowRewardedVideo(std::function<void(Code)> callback, const std::string&, bool, float) {
  Core::App::StartRoutine(Rewarded(std::move(callback)));
}

// The callback is taken by value so that the routine owns it across the wait; a reference could
// outlive its caller's object.
engine::Routine EditorAdapter::Interstitial(std::function<void(bool)> callback) {
  co_await engine::WaitForSeconds(kShowSeconds);
  if (callback) callback(true);
}

engine::Routine EditorAdapter::Rewarded(std::function<void(Code)> callback) {
  co_await engine::WaitForSeconds(kShowSeconds);
  // AdManager::CheckInterstitial measures its cooldown from this time, so a rewarded ad also holds
  // back the next paced interstitial.
  Core::User::SetLastAdTime(engine::Runtime::Current().Clock().Now());
  if (callback) callback(Code::REWARED);
}

}  // namespace Velmorant::Ads::Adapter
