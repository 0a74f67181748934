#pragma once

#include "engine/core/LogSink.h"

namespace engine {

// Prints info to standard output and every other level, with its name, to standard error.
class ConsoleLogSink : public LogSink {
 public:
  void Write(LogLevel level, const std::string& message, const std::string& stack) override;
};

}  // namespace engine
