/*
 * Writes ad records as text onto the end of the caller's string, as name=value pairs in braces,
 * with a nested AppendArg call for each field.
 */
#include "sdk/ads/AdRecords.h"

#include "sdk/core/CallText.h"

namespace sdk {

void AppendArg(std::string& out, const AdError& error) {
  out += "{code=";
  AppendArg(out, error.Code);
  out += ", message=";
  AppendArg(out, error.Message);
  out += '}';
}

void AppendArg(std::string& out, const AdRevenueInfo& info) {
  out += "{network=";
  AppendArg(out, info.NetworkName);
  out += ", unit=";
  AppendArg(out, info.AdUnitId);
  out += ", placement=";
  AppendArg(out, info.Placement);
  out += ", networkPlacement=";
  AppendArg(out, info.NetworkPlacement);
  out += ", usd=";
  AppendArg(out, info.RevenueUsd);
  out += '}';
}

void AppendArg(std::string& out, const AdReward& reward) {
  out += "{amount=";
  AppendArg(out, reward.Amount);
  out += ", label=";
  AppendArg(out, reward.Label);
  out += '}';
}

void AppendArg(std::string& out, AdViewPosition position) {
  // Any value other than TopCenter is written as BottomCenter, so a new enumerator needs its own
  // case here.
  out += position == AdViewPosition::TopCenter ? "TopCenter" : "BottomCenter";
}

void AppendArg(std::string& out, const AdColor& color) {
  out += "{r=";
  // Widening picks the int32_t overload. uint8_t is normally a character type, and a channel of 65
  // should read as a number, not as the letter A.
  AppendArg(out, int32_t{color.R});
  out += ", g=";
  AppendArg(out, int32_t{color.G});
  out += ", b=";
  AppendArg(out, int32_t{color.B});
  out += ", a=";
  AppendArg(out, int32_t{color.A});
  out += '}';
}

}  // namespace sdk
