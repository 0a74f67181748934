#pragma once

#include <string>
#include <utility>

namespace Velmorant::LaunchOps {

// One paid ad impression, as the mediation adapter reports it.
struct RevenuePaidInfo {
  RevenuePaidInfo() = default;
  RevenuePaidInfo(std::string networkName, std::string adUnitId, std::string placement,
                  std::string networkPlacement, double revenue)
      : NetworkName(std::move(networkName)),
        AdUnitId(std::move(adUnitId)),
        Placement(std::move(placement)),
        NetworkPlacement(std::move(networkPlacement)),
        Revenue(revenue) {}

  std::string NetworkName;
  std::string AdUnitId;
  std::string Placement;
  std::string NetworkPlacement;
  double Revenue = 0.0;  // in US dollars
};

}  // namespace Velmorant::LaunchOps
