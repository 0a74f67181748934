/*
 * Info goes out bare and its stack is dropped; other levels get a name prefix and, when non-empty,
 * their stack.
 */
#include "engine/core/ConsoleLogSink.h"

#include <cstdio>

namespace engine {

void ConsoleLogSink::Write(LogLevel level, const std::string& message, const std::string& stack) {
  if (level == LogLevel::Info) {
    std::fprintf(stdout, "%s\n", message.c_str());
    return;
  }
  std::fprintf(stderr, "%s: %s\n", LogLevelName(level), message.c_str());
  if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
}

}  // namespace engine
