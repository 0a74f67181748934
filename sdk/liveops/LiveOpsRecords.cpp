/*
 * Turns the live-ops enums into text by appending the enumerator's name to what the string already
 * holds. Neither switch has a default, so a value outside its enum would append nothing.
 */
#include "sdk/liveops/LiveOpsRecords.h"

namespace sdk {

void AppendArg(std::string& out, LiveOpsProgressionStatus status) {
  switch (status) {
    case LiveOpsProgressionStatus::Started:
      out += "Started";
      return;
    case LiveOpsProgressionStatus::Completed:
      out += "Completed";
      return;
    case LiveOpsProgressionStatus::Failed:
      out += "Failed";
      return;
  }
}

void AppendArg(std::string& out, AdViewType type) {
  switch (type) {
    case AdViewType::Interstitial:
      out += "Interstitial";
      return;
    case AdViewType::Rewarded:
      out += "Rewarded";
      return;
    case AdViewType::Banner:
      out += "Banner";
      return;
  }
}

}  // namespace sdk
