#pragma once

namespace Kestrolane {

// Makes the game's scene components nameable in scene and template files, and the game's shared
// asset kinds ("ScriptableListInt", "ScriptableRuntimeAnimator") nameable in asset files. Runs once
// per runtime, at boot, before any content is read; a second call changes nothing.
void RegisterGameComponents();

}  // namespace Kestrolane
