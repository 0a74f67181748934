/*
 * Latches the quit request before calling the handler, so a handler that calls Quit() again does
 * not recurse.
 */
#include "engine/services/app/Application.h"

namespace engine {

void Application::Quit() {
  if (_quitRequested) return;
  _quitRequested = true;
  if (_quitHandler) _quitHandler();
}

}  // namespace engine
