#pragma once

#include <string>
#include <vector>

#include "sdk/appanalytics/AppAnalyticsRecords.h"

namespace Velmorant::LaunchOps {

// The app's app-analytics flag: the SDK passed its dependency check. Until then the app-analytics
// handlers send nothing and queue nothing.
bool IsAppAnalyticsReady();

// Appends the user properties to `parameters` and logs the app-analytics event.
void SendAppAnalyticsEvent(const std::string& name, std::vector<sdk::AnalyticsParameter> parameters);

}  // namespace Velmorant::LaunchOps
