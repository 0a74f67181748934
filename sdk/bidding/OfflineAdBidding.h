/*
 * Implements ad bidding by writing the store address it receives to the event log, with no other
 * effect.
 */
#pragma once

#include <filesystem>

#include "sdk/bidding/IAdBidding.h"
#include "sdk/core/EventLog.h"

namespace sdk {

class OfflineAdBidding final : public IAdBidding {
 public:
  explicit OfflineAdBidding(std::filesystem::path logPath);

  void SetAppStoreUrl(const std::string& url) override { _log.Record("SetAppStoreUrl", url); }

 private:
  EventLog _log;
};

}  // namespace sdk
