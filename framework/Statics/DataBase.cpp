/*
 * Holds the parts of the database that need no record type: the load flag, kept in the runtime's
 * statics, and the check that Parse runs on a table before registering rows. The flag is only a
 * marker: Parse and the lookups do not test it.
 */
#include "framework/Statics/DataBase.h"

#include "engine/services/json/JsonText.h"

namespace Velmorant::Statics {

namespace {

struct DataBaseState {
  bool initialized = false;
};

}  // namespace

bool DataBase::Initialized() {
  return engine::Runtime::Current().Statics<DataBaseState>().initialized;
}

void DataBase::SetInitialized() {
  engine::Runtime::Current().Statics<DataBaseState>().initialized = true;
}

std::optional<nlohmann::ordered_json> DataBase::ParseTable(std::string_view jsonString,
                                                           std::string_view shortName) {
  engine::Log& log = engine::Runtime::Current().GetLog();
  const std::string what = "Static - " + std::string(shortName);
  // A malformed text names its fault as a warning before the table is reported empty.
  std::optional<nlohmann::ordered_json> table = engine::ParseJson(
      jsonString, what, [&log](std::string_view message) { log.Warning(std::string(message)); });
  // The array test matters because a JSON object with two members also has size 2. A header alone
  // has size 1 and counts as empty.
  if (!table || !table->is_array() || table->size() < 2) {
    log.Error(what + "이 비어있습니다.");
    return std::nullopt;
  }
  return table;
}

}  // namespace Velmorant::Statics
