#pragma once

namespace vn::corelib {

// Makes the library's scene components nameable in scene and template files ("KSystem",
// "KSoundFX", "KMusicPlayer"). Runs once per runtime, at boot, before any content is read; a second
// call changes nothing. KPool is configured in code: its policies hold an object reference inside
// a nested record, which content files do not carry.
void RegisterCoreLibComponents();

}  // namespace vn::corelib
