#pragma once

namespace Velmorant::Util {

// Makes the framework's scene components nameable in scene and template files, each under its
// class name. Runs once per runtime, before any content is read; a second call changes nothing.
void RegisterFrameworkComponents();

}  // namespace Velmorant::Util
