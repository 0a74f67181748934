#pragma once

#include <string>

namespace sdk {

// The ad-bidding service. It needs one fact about the app and sends no notices.
class IAdBidding {
 public:
  virtual ~IAdBidding() = default;

  virtual void SetAppStoreUrl(const std::string& url) = 0;
};

// The app's page in the platform's store: `pageForm` (a build setting, empty in the repository) with
// every "{id}" replaced by the application identifier. An empty form gives an empty address.
std::string BuildStorePageAddress(const std::string& pageForm, const std::string& applicationId);

}  // namespace sdk
