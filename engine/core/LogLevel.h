#pragma once

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception, Assertion };

// "Info", "Warning", ...: for sinks that print the level.
const char* LogLevelName(LogLevel level);

}  // namespace engine
