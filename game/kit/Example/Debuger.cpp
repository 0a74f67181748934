/*
 * Forwards a text unchanged to the runtime's log at info level.
 */
#include "game/kit/Example/Debuger.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Kestrolane::Example {

void Debuger::SendLog(const std::string& text) {
  engine::Runtime::Current().GetLog().Info(text);
}

}  // namespace Kestrolane::Example
