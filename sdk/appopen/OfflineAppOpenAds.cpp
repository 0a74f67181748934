/*
 * Logs each load and show, then queues a failure as the answer to either.
 */
#include "sdk/appopen/OfflineAppOpenAds.h"

#include <utility>

namespace sdk {

OfflineAppOpenAds::OfflineAppOpenAds(engine::MainThreadQueue& queue, std::filesystem::path logPath)
    : _queue(queue), _notices(queue), _log(std::move(logPath), "appopen") {}

void OfflineAppOpenAds::Load(const std::string& unit, const AppOpenAdRequest& request,
                             LoadCompletion completion) {
  _log.Record("Load", unit, request);
  if (!completion) return;
  // Id 0 makes Succeeded() false, so the caller takes its error path and reads the message.
  _queue.Post([completion = std::move(completion)] { completion(AppOpenLoadResult{0, kNoFillMessage}); });
}

void OfflineAppOpenAds::Show(AppOpenAdId ad) {
  _log.Record("Show", ad);
  // The id is captured by value because the notice outlives this call.
  _notices.Post([ad](IAppOpenAdsListener& listener) { listener.OnAdFailedToShow(ad, kNoFillMessage); });
}

}  // namespace sdk
