/*
 * Sets the world map's decorations once, at Start, from the completion flag each store has in the
 * preferences.
 */
#include "game/TransferMap/ControlTransferMap.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/Systems/Constants.h"

namespace Kestrolane {

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t index, bool active) {
  // The lists may be shorter than _levelMax; a store without an entry is skipped.
  if (index >= objects.size()) return;
  if (engine::GameObject* object = objects[index].Get()) object->SetActive(active);
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (size_t i = 0; i < objects.size(); ++i) SetActive(objects, i, active);
}

}  // namespace

void ControlTransferMap::Start() {
  const engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // Hidden first, so the loop only has to switch them on: one completed store is enough, and a
  // later uncompleted one doesn't hide them again.
  SetAllActive(tutorial, false);
  for (int32_t p = 0; p < _levelMax; ++p) {
    const bool completed = preferences.GetInt(std::string(Constants::Level) + std::to_string(p), 0) == 1;
    if (completed) SetAllActive(tutorial, true);
    SetActive(storeLevelArr, static_cast<size_t>(p), completed);
    SetActive(storeDefaultArr, static_cast<size_t>(p), !completed);
  }
}

}  // namespace Kestrolane
