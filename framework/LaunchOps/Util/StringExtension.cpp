/*
 * Reads remote-configuration rows from the static database; the numeric readers go through
 * RemoteConfigToString and hand its text on with a zero fallback. Nothing is cached here, so each
 * call looks the row up again.
 */
#include "framework/LaunchOps/Util/StringExtension.h"

#include "framework/Statics/DataBase.h"
#include "framework/Util/CollectionExtensions.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::LaunchOps::Util {

using Velmorant::Util::CollectionExtensions;

std::string StringExtension::RemoteConfigToString(std::string_view key) {
  // A missing key, a table not yet parsed and a row with an empty value all give the same empty
  // text.
  const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
  return row ? row->value : std::string();
}

int32_t StringExtension::RemoteConfigToInt(std::string_view key) {
  return CollectionExtensions::IntValue(RemoteConfigToString(key), 0);
}

int64_t StringExtension::RemoteConfigToLong(std::string_view key) {
  return CollectionExtensions::LongValue(RemoteConfigToString(key), 0);
}

float StringExtension::RemoteConfigToFloat(std::string_view key) {
  return CollectionExtensions::FloatValue(RemoteConfigToString(key), 0.0f);
}

double StringExtension::RemoteConfigToDouble(std::string_view key) {
  return CollectionExtensions::DoubleValue(RemoteConfigToString(key), 0.0);
}

}  // namespace Velmorant::LaunchOps::Util
