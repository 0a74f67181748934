/*
 * Hands out the outside services through one slot per interface, kept together in the current
 * runtime's statics. A getter goes through Filled, which on the first read builds a default for
 * each slot still empty and does not repeat that fill later. An installer writes its slot directly
 * and starts no fill. So a service installed before the first read keeps its default from being
 * built, while one installed later takes the place of what the slot holds. Getters return plain
 * references; the slot keeps its share of the ownership.
 */
#include "framework/Core/AppPorts.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/Runtime.h"
#include "sdk/ads/OfflineAdMediation.h"
#include "sdk/appanalytics/OfflineAppAnalytics.h"
#include "sdk/appopen/OfflineAppOpenAds.h"
#include "sdk/attribution/OfflineAttribution.h"
#include "sdk/bidding/OfflineAdBidding.h"
#include "sdk/capture/StandInScreenCapture.h"
#include "sdk/device/HostDeviceInformation.h"
#include "sdk/http/HttpClient.h"
#include "sdk/liveops/OfflineLiveOpsAnalytics.h"
#include "sdk/progression/OfflineProgressionAnalytics.h"
#include "sdk/review/OfflineInAppReview.h"
#include "sdk/social/OfflineSocial.h"

namespace Velmorant::Core {

namespace {

struct Ports {
  std::shared_ptr<sdk::IAdMediation> mediation;
  std::shared_ptr<sdk::IAdBidding> bidding;
  std::shared_ptr<sdk::IAppOpenAds> appOpen;
  std::shared_ptr<sdk::IAppAnalytics> appAnalytics;
  std::shared_ptr<sdk::IProgressionAnalytics> progression;
  std::shared_ptr<sdk::IAttribution> attribution;
  std::shared_ptr<sdk::ILiveOpsAnalytics> liveOps;
  std::shared_ptr<sdk::ISocial> social;
  std::shared_ptr<sdk::IInAppReview> review;
  std::shared_ptr<sdk::IHttpClient> http;
  std::shared_ptr<sdk::IScreenCapture> capture;
  std::shared_ptr<sdk::IDeviceInformation> device;
  // Set once by the first read of any port. From then on an empty slot is no longer filled.
  bool offlineFilled = false;
};

// Gives the raw slots without filling them, which lets Install run before any default is built.
Ports& Slots() {
  return engine::Runtime::Current().Statics<Ports>();
}

// Takes a factory rather than a finished object, so no default is constructed for a slot that
// already has a service.
template <class T, class Make>
void FillIfEmpty(std::shared_ptr<T>& slot, Make make) {
  if (!slot) slot = make();
}

// Every empty port gets its offline service.
Ports& Filled() {
  Ports& ports = Slots();
  if (ports.offlineFilled) return ports;
  // Set before the factories run, so a port read from inside one of them would not start a second
  // fill.
  ports.offlineFilled = true;
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::MainThreadQueue& queue = runtime.MainThread();
  const std::filesystem::path log = runtime.GetFiles().PersistentDataPath() / AppPorts::kOfflineLogName;
  FillIfEmpty(ports.mediation, [&] { return std::make_shared<sdk::OfflineAdMediation>(queue, log); });
  FillIfEmpty(ports.bidding, [&] { return std::make_shared<sdk::OfflineAdBidding>(log); });
  FillIfEmpty(ports.appOpen, [&] { return std::make_shared<sdk::OfflineAppOpenAds>(queue, log); });
  FillIfEmpty(ports.appAnalytics, [&] { return std::make_shared<sdk::OfflineAppAnalytics>(queue, log); });
  FillIfEmpty(ports.progression, [&] {
    // Timers run on the runtime's real-time clock, in milliseconds.
    return std::make_shared<sdk::OfflineProgressionAnalytics>(log, [] {
      // Looks the runtime up on each call and captures nothing, so the stored function holds no
      // reference into this call. The result is rounded, not cut: 2.0006 gives 2000.6 and so 2001.
      return static_cast<int64_t>(
          std::llround(engine::Runtime::Current().GetTime().RealTimeExact() * 1000.0));
    });
  });
  FillIfEmpty(ports.attribution, [&] { return std::make_shared<sdk::OfflineAttribution>(log); });
  FillIfEmpty(ports.liveOps, [&] { return std::make_shared<sdk::OfflineLiveOpsAnalytics>(queue, log); });
  FillIfEmpty(ports.social, [&] { return std::make_shared<sdk::OfflineSocial>(queue, log); });
  FillIfEmpty(ports.review, [&] { return std::make_shared<sdk::OfflineInAppReview>(queue, log); });
  FillIfEmpty(ports.http, [&] { return std::make_shared<sdk::HttpClient>(queue); });
  FillIfEmpty(ports.capture, [] { return std::make_shared<sdk::StandInScreenCapture>(); });
  FillIfEmpty(ports.device, [] { return std::make_shared<sdk::HostDeviceInformation>(); });
  return ports;
}

}  // namespace

// The reference is good only while the slot keeps its service. Callers that hold on to it across
// an Install may be left with the old object, so read the port again instead. This goes for the
// other getters too.
sdk::IAdMediation& AppPorts::Mediation() {
  return *Filled().mediation;
}
sdk::IAdBidding& AppPorts::Bidding() {
  return *Filled().bidding;
}
sdk::IAppOpenAds& AppPorts::AppOpenAds() {
  return *Filled().appOpen;
}
sdk::IAppAnalytics& AppPorts::AppAnalytics() {
  return *Filled().appAnalytics;
}
sdk::IProgressionAnalytics& AppPorts::Progression() {
  return *Filled().progression;
}
sdk::IAttribution& AppPorts::Attribution() {
  return *Filled().attribution;
}
sdk::ILiveOpsAnalytics& AppPorts::LiveOps() {
  return *Filled().liveOps;
}
sdk::ISocial& AppPorts::Social() {
  return *Filled().social;
}
sdk::IInAppReview& AppPorts::Review() {
  return *Filled().review;
}
sdk::IHttpClient& AppPorts::Http() {
  return *Filled().http;
}
sdk::IScreenCapture& AppPorts::ScreenCapture() {
  return *Filled().capture;
}
sdk::IDeviceInformation& AppPorts::Device() {
  return *Filled().device;
}

// The interface type picks the overload, here and below. A pointer to a class that implements two
// of these interfaces must be converted to one of them first, as the call is ambiguous otherwise.
// Once the first read has happened the pointer must not be null, because the getters dereference
// the slot and the fill is not run again.
void AppPorts::Install(std::shared_ptr<sdk::IAdMediation> port) {
  Slots().mediation = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IAdBidding> port) {
  Slots().bidding = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IAppOpenAds> port) {
  Slots().appOpen = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IAppAnalytics> port) {
  Slots().appAnalytics = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IProgressionAnalytics> port) {
  Slots().progression = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IAttribution> port) {
  Slots().attribution = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::ILiveOpsAnalytics> port) {
  Slots().liveOps = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::ISocial> port) {
  Slots().social = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IInAppReview> port) {
  Slots().review = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IHttpClient> port) {
  Slots().http = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IScreenCapture> port) {
  Slots().capture = std::move(port);
}
void AppPorts::Install(std::shared_ptr<sdk::IDeviceInformation> port) {
  Slots().device = std::move(port);
}

}  // namespace Velmorant::Core
