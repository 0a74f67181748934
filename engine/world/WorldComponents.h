#pragma once

namespace engine {

// Makes the world's components nameable in scene and template files ("BoxCollider", "Animator",
// ...), under their type names. Runs once per runtime, at boot, before any content is read;
// a second call changes nothing.
void RegisterWorldComponents();

}  // namespace engine
