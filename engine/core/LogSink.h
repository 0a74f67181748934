#pragma once

#include <string>

#include "engine/core/LogLevel.h"

namespace engine {

// Receives every message that passes the log's filter, on the main thread.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, const std::string& message, const std::string& stack) = 0;
};

}  // namespace engine
