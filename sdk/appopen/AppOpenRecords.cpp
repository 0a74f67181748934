/*
 * Writes the app-open records as braced text for call records.
 */
#include "sdk/appopen/AppOpenRecords.h"

#include "sdk/core/CallText.h"

namespace sdk {

void AppendArg(std::string& out, const AppOpenAdRequest& /*request*/) {
  out += "{}";
}

void AppendArg(std::string& out, const AppOpenLoadResult& result) {
  out += "{ad=";
  AppendArg(out, result.Ad);
  out += ", error=";
  AppendArg(out, result.ErrorMessage);
  out += '}';
}

// The amount stays in micros, so 2500000 in the text means 2.5 currency units.
void AppendArg(std::string& out, const AdValue& value) {
  out += "{micros=";
  AppendArg(out, value.ValueMicros);
  out += ", currency=";
  AppendArg(out, value.CurrencyCode);
  out += '}';
}

}  // namespace sdk
