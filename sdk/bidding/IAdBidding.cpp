/*
 * Builds the store address by copying the form piece by piece around its placeholders.
 */
#include "sdk/bidding/IAdBidding.h"

#include <string_view>

namespace sdk {

std::string BuildStorePageAddress(const std::string& pageForm, const std::string& applicationId) {
  constexpr std::string_view kId = "{id}";
  std::string address;
  size_t from = 0;
  for (size_t at = pageForm.find(kId); at != std::string::npos; at = pageForm.find(kId, from)) {
    address.append(pageForm, from, at - from);
    address += applicationId;
    // The search resumes after the placeholder in the form, so inserted text is never searched
    // again.
    from = at + kId.size();
  }
  address.append(pageForm, from);
  return address;
}

}  // namespace sdk
