#pragma once

namespace engine {
class Log;
}

namespace Kestrolane {

// Where the kit's components write the messages of their set-up checks.
class SetupCheck {
 public:
  // The runtime's log when the kit's settings (read from "Settings" at each call) ask for
  // warnings; null otherwise, and the check stays silent.
  static engine::Log* Log();
};

}  // namespace Kestrolane
