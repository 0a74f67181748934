#pragma once

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/core/EventLog.h"
#include "sdk/core/NoticeChannel.h"

namespace sdk {

// The mediation service with no ad to offer: initialisation completes, loads never fill (and send
// no notice, so nothing retries in a loop), no ad is ever ready, and a show still asked for fails
// with kNotReadyCode. Every call is written to the event log.
class OfflineAdMediation final : public IAdMediation {
 public:
  static constexpr int32_t kNotReadyCode = -1;

  OfflineAdMediation(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  void SetListener(IAdMediationListener* listener) override { _notices.SetListener(listener); }

  void SetSdkKey(const std::string& key) override;
  void Initialize() override;
  void SetVerboseLogging(bool enabled) override;
  void SetUserConsent(bool consent) override;
  void SetAgeRestrictedUser(bool restricted) override;
  void SetDoNotSell(bool doNotSell) override;
  void ShowMediationDebugger() override;

  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady(const std::string& unit) override;
  void ShowInterstitial(const std::string& unit, const std::string& placement) override;

  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) override;
  void ShowRewardedAd(const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit, AdViewPosition position) override;
  void SetBannerBackgroundColor(const std::string& unit, AdColor color) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void DestroyBanner(const std::string& unit) override;

  void CreateMediumRectangle(const std::string& unit, AdViewPosition position) override;
  void LoadMediumRectangle(const std::string& unit) override;
  void ShowMediumRectangle(const std::string& unit) override;
  void HideMediumRectangle(const std::string& unit) override;

 private:
  NoticeChannel<IAdMediationListener> _notices;
  EventLog _log;
};

}  // namespace sdk
