/*
 * Passes the log path and the "attribution" name to the event log.
 */
#include "sdk/attribution/OfflineAttribution.h"

#include <utility>

namespace sdk {

OfflineAttribution::OfflineAttribution(std::filesystem::path logPath)
    : _log(std::move(logPath), "attribution") {}

}  // namespace sdk
