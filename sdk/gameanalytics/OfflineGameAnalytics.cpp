/*
 * Writes analytics events to a local log as readable lines instead of sending them. Each event
 * method passes its name and arguments to EventLog::Record, which puts the source name in front.
 * Record's result is dropped, so a failed write does not reach the caller.
 */
#include "sdk/gameanalytics/OfflineGameAnalytics.h"

#include <utility>

namespace sdk {

OfflineGameAnalytics::OfflineGameAnalytics(std::filesystem::path logPath, NamedTimers::Clock nowMs)
    : _log(std::move(logPath), "gameanalytics"), _timers(std::move(nowMs)) {}

void OfflineGameAnalytics::AddProgressionEvent(ProgressionStatus status,
                                               const std::vector<std::string>& parts,
                                               std::optional<int32_t> score) {
  // The parts appear as one bracketed list, and a missing score is written as none rather than
  // left out, so positions stay fixed.
  _log.Record("AddProgressionEvent", status, parts, score);
}

void OfflineGameAnalytics::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
  // The id "level" with value 1.5 gives the line gameanalytics.AddDesignEvent("level", 1.5).
  _log.Record("AddDesignEvent", eventId, value);
}

void OfflineGameAnalytics::AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                                      const std::string& placement, std::optional<NoAdReason> noAdReason) {
  _log.Record("AddAdEvent", action, type, sdkName, placement, noAdReason);
}

void OfflineGameAnalytics::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
  _log.Record("AddResourceEvent", flow, currency, amount, itemType, itemId);
}

void OfflineGameAnalytics::AddBusinessEvent(const std::string& currency, int32_t amount,
                                            const std::string& itemType, const std::string& itemId,
                                            const std::string& cartType) {
  _log.Record("AddBusinessEvent", currency, amount, itemType, itemId, cartType);
}

}  // namespace sdk
