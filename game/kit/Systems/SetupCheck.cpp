/*
 * Acts as both switch and destination for the set-up checks: callers test the returned pointer
 * before writing.
 */
#include "game/kit/Systems/SetupCheck.h"

#include <memory>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "game/kit/Systems/Settings.h"

namespace Kestrolane {

engine::Log* SetupCheck::Log() {
  const std::shared_ptr<const Settings> settings = engine::Resources::Load<Settings>(Settings::kPath);
  // Settings that fail to load count as warnings off.
  if (!settings || !settings->ShowWarnings) return nullptr;
  return &engine::Runtime::Current().GetLog();
}

}  // namespace Kestrolane
