#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

enum class LiveOpsProgressionStatus { Started, Completed, Failed };
enum class AdViewType { Interstitial, Rewarded, Banner };

// Event parameters as text, in the order they were added.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

void AppendArg(std::string& out, LiveOpsProgressionStatus status);
void AppendArg(std::string& out, AdViewType type);

}  // namespace sdk
