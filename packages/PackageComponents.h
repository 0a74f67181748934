#pragma once

namespace packages {

// Makes the packages' scene components nameable in scene and template files ("Joystick"). Runs once
// per runtime, at boot, before any content is read; a second call changes nothing.
void RegisterPackageComponents();

}  // namespace packages
