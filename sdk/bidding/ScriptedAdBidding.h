/*
 * Records the store address passed to ad bidding so that a test can check it.
 */
#pragma once

#include "sdk/bidding/IAdBidding.h"
#include "sdk/core/ScriptedPort.h"

namespace sdk {

class ScriptedAdBidding final : public IAdBidding, public ScriptedPort<> {
 public:
  using ScriptedPort::ScriptedPort;

  void SetAppStoreUrl(const std::string& url) override { Record("SetAppStoreUrl", url); }
};

}  // namespace sdk
