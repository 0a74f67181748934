/*
 * Builds one scripted double per app service and installs them all as the ports that framework
 * code reads. Each double gets the runtime's main-thread queue, the shared call recorder and its
 * own port name, which is how calls to different services end up in a single ordered list. Tests
 * reach the doubles through the public members to script them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/Core/AppPorts.h"
#include "sdk/ads/ScriptedAdMediation.h"
#include "sdk/appanalytics/ScriptedAppAnalytics.h"
#include "sdk/appopen/ScriptedAppOpenAds.h"
#include "sdk/attribution/ScriptedAttribution.h"
#include "sdk/bidding/ScriptedAdBidding.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/liveops/ScriptedLiveOpsAnalytics.h"
#include "sdk/progression/ScriptedProgressionAnalytics.h"
#include "sdk/review/ScriptedInAppReview.h"
#include "sdk/social/ScriptedSocial.h"

namespace Velmorant::testing {

// Every scripted double installed in the current runtime's ports, all writing to one shared
// recorder: calls reads "<port>.<call>" across services in the order they were made. Make it after
// the runtime and before any framework code reads a port.
class ScriptedAppPorts {
 public:
  // The default member initialisers have already built every double when this body runs, so no
  // null pointer is installed.
  explicit ScriptedAppPorts(engine::Runtime& runtime) : _queue(runtime.MainThread()) {
    Core::AppPorts::Install(mediation);
    Core::AppPorts::Install(bidding);
    Core::AppPorts::Install(appOpen);
    Core::AppPorts::Install(app);
    Core::AppPorts::Install(progression);
    Core::AppPorts::Install(attribution);
    Core::AppPorts::Install(liveOps);
    Core::AppPorts::Install(social);
    Core::AppPorts::Install(review);
  }

  const std::vector<std::string>& Calls() const { return calls.Calls(); }
  void ClearCalls() { calls.Clear(); }

 private:
  // Must stay declared before the doubles: members are initialised in declaration order, and Make
  // reads this reference while building each of them.
  engine::MainThreadQueue& _queue;

 public:
  // Also has to precede the doubles, as Make hands it to their constructors.
  sdk::CallRecorder calls;
  std::shared_ptr<sdk::ScriptedAdMediation> mediation = Make<sdk::ScriptedAdMediation>("mediation");
  std::shared_ptr<sdk::ScriptedAdBidding> bidding = Make<sdk::ScriptedAdBidding>("bidding");
  std::shared_ptr<sdk::ScriptedAppOpenAds> appOpen = Make<sdk::ScriptedAppOpenAds>("appopen");
  std::shared_ptr<sdk::ScriptedAppAnalytics> app = Make<sdk::ScriptedAppAnalytics>("app");
  std::shared_ptr<sdk::ScriptedProgressionAnalytics> progression =
      Make<sdk::ScriptedProgressionAnalytics>("progression");
  std::shared_ptr<sdk::ScriptedAttribution> attribution = Make<sdk::ScriptedAttribution>("attribution");
  std::shared_ptr<sdk::ScriptedLiveOpsAnalytics> liveOps = Make<sdk::ScriptedLiveOpsAnalytics>("liveops");
  std::shared_ptr<sdk::ScriptedSocial> social = Make<sdk::ScriptedSocial>("social");
  std::shared_ptr<sdk::ScriptedInAppReview> review = Make<sdk::ScriptedInAppReview>("review");

 private:
  // Double needs a constructor taking the queue, the recorder and the port name, in that order.
  template <class Double>
  std::shared_ptr<Double> Make(const char* name) {
    return std::make_shared<Double>(_queue, calls, name);
  }
};

}  // namespace Velmorant::testing
