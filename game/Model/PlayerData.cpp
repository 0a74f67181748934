#include "game/Model/PlayerData.h"

#include "engine/services/json/JsonRecord.h"

namespace Kestrolane {

std::string PlayerData::ToJson() const {
  // An empty boost slot is written as its default record, an entry of zeros.
  return engine::ToJsonText(*this);
}

}  // namespace Kestrolane
