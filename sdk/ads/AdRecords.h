#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sdk {

// An error the mediation service reports with a load or display failure. The code and message
// are the service's own and pass through unchanged.
struct AdError {
  int32_t Code = 0;
  std::string Message;
};

// One paid impression, as the mediation service reports it.
struct AdRevenueInfo {
  std::string NetworkName;
  std::string AdUnitId;
  std::string Placement;
  std::string NetworkPlacement;
  double RevenueUsd = 0.0;
};

struct AdReward {
  int32_t Amount = 0;
  std::string Label;
};

enum class AdViewPosition { TopCenter, BottomCenter };

// 8-bit channels; the banner background is opaque black.
struct AdColor {
  uint8_t R = 0, G = 0, B = 0, A = 255;
};

void AppendArg(std::string& out, const AdError& error);
void AppendArg(std::string& out, const AdRevenueInfo& info);
void AppendArg(std::string& out, const AdReward& reward);
void AppendArg(std::string& out, AdViewPosition position);
void AppendArg(std::string& out, const AdColor& color);

}  // namespace sdk
