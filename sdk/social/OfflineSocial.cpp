/*
 * Init logs the call and posts a task that sets the shared flag before it calls the completion, so
 * the completion already sees IsInitialized return true.
 */
#include "sdk/social/OfflineSocial.h"

#include <utility>

namespace sdk {

OfflineSocial::OfflineSocial(engine::MainThreadQueue& queue, std::filesystem::path logPath)
    : _queue(queue), _log(std::move(logPath), "social") {}

void OfflineSocial::Init(InitCompletion completion) {
  _log.Record("Init");
  _queue.Post([initialized = _initialized, completion = std::move(completion)] {
    *initialized = true;
    if (completion) completion();
  });
}

}  // namespace sdk
