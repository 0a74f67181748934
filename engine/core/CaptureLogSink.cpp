/*
 * Copies the recorded message texts out in arrival order, either all of them or those whose level
 * equals the given one exactly.
 */
#include "engine/core/CaptureLogSink.h"

namespace engine {

std::vector<std::string> CaptureLogSink::Messages() const {
  std::vector<std::string> messages;
  for (const Entry& entry : _entries) messages.push_back(entry.message);
  return messages;
}

std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const {
  std::vector<std::string> messages;
  for (const Entry& entry : _entries) {
    if (entry.level == level) messages.push_back(entry.message);
  }
  return messages;
}

}  // namespace engine
