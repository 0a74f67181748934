#pragma once

namespace Velmorant::Core {

// Makes the app services' scene components nameable in scene and template files ("App", "Loader",
// "AdTestUI", "PausedAdController"), names the ad test panel's button methods, and registers the
// game's static-data parser, which the boot creates by its full name. Runs once per runtime, before
// any content is read; a second call changes nothing.
void RegisterAppServicesComponents();

}  // namespace Velmorant::Core
