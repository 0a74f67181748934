#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/HeadlessRunner.h"
#include "app/KitPlay.h"
#include "app/StoreReport.h"

namespace engine {
class Runtime;
}

namespace store::app {

// One run of the game: the runtime over the options' folders and seed with every component type
// registered, the boot scene loaded (and the loading scene while no app loader exists), stepped
// frame by frame with the autopilot and the report. With a scene named, that scene is loaded where
// the loading scene would be, and played by the kit's player. Warnings and errors of the log are
// counted.
class StoreSession {
 public:
  // The store scenes run at 90 frames a second.
  static constexpr int32_t kFramesPerSecond = 90;

  explicit StoreSession(const RunOptions& options);
  ~StoreSession();
  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;

  // Whether the boot scene is up; otherwise Error() tells why.
  bool Opened() const { return _opened; }
  const std::string& Error() const { return _error; }

  // One frame: the autopilot moves the stick, the runtime steps, the report reads the result.
  void StepFrame();

  engine::Runtime& GetRuntime() { return *_runtime; }
  const StoreReport& Report() const { return _report; }
  // The kit scene's player when the run plays one, else null.
  const KitPlay* Kit() const { return _kit.get(); }
  int32_t Warnings() const;
  int32_t Errors() const;
  const std::string& FirstError() const;

 private:
  class LogCounter;

  std::unique_ptr<engine::Runtime> _runtime;
  std::unique_ptr<LogCounter> _log;
  StoreReport _report;
  Autopilot _autopilot;
  std::unique_ptr<KitPlay> _kit;
  bool _useAutopilot = true;
  // The scene played in place of the loading scene, until it is asked for.
  std::string _scene;
  bool _opened = false;
  bool _bootChecked = false;
  std::string _error;
};

}  // namespace store::app
