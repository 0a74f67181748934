/*
 * Passes the log path and the "bidding" name to the event log.
 */
#include "sdk/bidding/OfflineAdBidding.h"

#include <utility>

namespace sdk {

OfflineAdBidding::OfflineAdBidding(std::filesystem::path logPath) : _log(std::move(logPath), "bidding") {}

}  // namespace sdk
