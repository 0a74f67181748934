/*
 * Writes progression, design, ad, resource and business events to the local log, each under its
 * method's name with the arguments in declared order. Nothing is checked or converted on the way,
 * so the number of progression parts, for instance, is left to the caller.
 */
#include "sdk/progression/OfflineProgressionAnalytics.h"

#include <utility>

namespace sdk {

// The log is opened under the name "progression"; the clock goes to the timers alone.
OfflineProgressionAnalytics::OfflineProgressionAnalytics(std::filesystem::path logPath,
                                                         NamedTimers::Clock nowMs)
    : _log(std::move(logPath), "progression"), _timers(std::move(nowMs)) {}

void OfflineProgressionAnalytics::AddProgressionEvent(ProgressionStatus status,
                                                      const std::vector<std::string>& parts,
                                                      std::optional<int32_t> score) {
  // An absent score is still handed to the log as an empty optional, so the entry has the same
  // arguments either way.
  _log.Record("AddProgressionEvent", status, parts, score);
}

void OfflineProgressionAnalytics::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
  _log.Record("AddDesignEvent", eventId, value);
}

void OfflineProgressionAnalytics::AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                                             const std::string& placement,
                                             std::optional<NoAdReason> noAdReason,
                                             std::optional<int64_t> durationMs) {
  // The duration is an extra last argument only when it was measured; without one the entry ends
  // at the no-ad reason. The reason itself is passed on in both cases, even when empty.
  if (durationMs) {
    _log.Record("AddAdEvent", action, type, sdkName, placement, noAdReason, *durationMs);
  } else {
    _log.Record("AddAdEvent", action, type, sdkName, placement, noAdReason);
  }
}

void OfflineProgressionAnalytics::AddResourceEvent(ResourceFlow flow, const std::string& currency,
                                                   float amount, const std::string& itemType,
                                                   const std::string& itemId) {
  _log.Record("AddResourceEvent", flow, currency, amount, itemType, itemId);
}

void OfflineProgressionAnalytics::AddBusinessEvent(const std::string& currency, int32_t amount,
                                                   const std::string& itemType, const std::string& itemId,
                                                   const std::string& cartType) {
  _log.Record("AddBusinessEvent", currency, amount, itemType, itemId, cartType);
}

}  // namespace sdk
