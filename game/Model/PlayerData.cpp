#include "game/Model/PlayerData.h"

#include "engine/services/json/JsonRecord.h"

namespace Kestrolane {

namespace {

template <class Slot>
void FillEmptySlots(nlohmann::ordered_json& array) {
  for (auto& slot : array) {
    if (slot.is_null()) slot = engine::ToJsonValue(Slot{});
  }
}

}  // namespace

std::string PlayerData::ToJson() const {
  nlohmann::ordered_json json = engine::ToJsonValue(*this);
  FillEmptySlots<SpeedBoostData>(json["SpeedBoostDataArray"]);
  FillEmptySlots<StaffCleanerData>(json["StaffCleanerDataArray"]);
  return engine::DumpCompactJson(json);
}

}  // namespace Kestrolane
