#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

// A loaded app-open ad, named by an id the service hands out with the load; 0 is no ad.
using AppOpenAdId = int64_t;

// The request a load carries. Nothing in it is set: every load asks for the default ad.
struct AppOpenAdRequest {};

// The answer to a load: the ad, or the service's error message.
struct AppOpenLoadResult {
  AppOpenAdId Ad = 0;
  std::string ErrorMessage;

  bool Succeeded() const { return Ad != 0; }
};

// What one impression paid, in millionths of the currency unit.
struct AdValue {
  int64_t ValueMicros = 0;
  std::string CurrencyCode;
};

void AppendArg(std::string& out, const AppOpenAdRequest& request);
void AppendArg(std::string& out, const AppOpenLoadResult& result);
void AppendArg(std::string& out, const AdValue& value);

}  // namespace sdk
