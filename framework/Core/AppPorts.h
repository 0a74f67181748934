#pragma once

#include <memory>

#include "sdk/ads/IAdMediation.h"
#include "sdk/appanalytics/IAppAnalytics.h"
#include "sdk/appopen/IAppOpenAds.h"
#include "sdk/attribution/IAttribution.h"
#include "sdk/bidding/IAdBidding.h"
#include "sdk/capture/IScreenCapture.h"
#include "sdk/device/IDeviceInformation.h"
#include "sdk/http/IHttpClient.h"
#include "sdk/liveops/ILiveOpsAnalytics.h"
#include "sdk/progression/IProgressionAnalytics.h"
#include "sdk/review/IInAppReview.h"
#include "sdk/social/ISocial.h"

namespace Velmorant::Core {

// The outside services the app services talk to, one per port, per runtime. The first read of any
// port fills every port nobody installed with its offline service (HTTP: the real client; a
// stand-in screen capture; the host's device facts), all logging to "offline_services.log" in the
// persistent data folder. A test or the runner installs its own services before that; an installed
// service replaces the port's current one.
class AppPorts {
 public:
  static constexpr const char* kOfflineLogName = "offline_services.log";

  AppPorts() = delete;

  static sdk::IAdMediation& Mediation();
  static sdk::IAdBidding& Bidding();
  static sdk::IAppOpenAds& AppOpenAds();
  static sdk::IAppAnalytics& AppAnalytics();
  static sdk::IProgressionAnalytics& Progression();
  static sdk::IAttribution& Attribution();
  static sdk::ILiveOpsAnalytics& LiveOps();
  static sdk::ISocial& Social();
  static sdk::IInAppReview& Review();
  static sdk::IHttpClient& Http();
  static sdk::IScreenCapture& ScreenCapture();
  static sdk::IDeviceInformation& Device();

  static void Install(std::shared_ptr<sdk::IAdMediation> port);
  static void Install(std::shared_ptr<sdk::IAdBidding> port);
  static void Install(std::shared_ptr<sdk::IAppOpenAds> port);
  static void Install(std::shared_ptr<sdk::IAppAnalytics> port);
  static void Install(std::shared_ptr<sdk::IProgressionAnalytics> port);
  static void Install(std::shared_ptr<sdk::IAttribution> port);
  static void Install(std::shared_ptr<sdk::ILiveOpsAnalytics> port);
  static void Install(std::shared_ptr<sdk::ISocial> port);
  static void Install(std::shared_ptr<sdk::IInAppReview> port);
  static void Install(std::shared_ptr<sdk::IHttpClient> port);
  static void Install(std::shared_ptr<sdk::IScreenCapture> port);
  static void Install(std::shared_ptr<sdk::IDeviceInformation> port);
};

}  // namespace Velmorant::Core
