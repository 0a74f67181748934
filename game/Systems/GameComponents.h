#pragma once

namespace Kestrolane {

// Makes the game's scene components nameable in scene and template files. Runs once per runtime,
// at boot, before any content is read; a second call changes nothing.
void RegisterGameComponents();

}  // namespace Kestrolane
