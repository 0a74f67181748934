/*
 * Appends each write as one entry to a single growing vector, which the accessors read and Clear
 * empties.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

// Keeps every message it receives, for tests to read back.
class CaptureLogSink : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
    std::string stack;
  };

  void Write(LogLevel level, const std::string& message, const std::string& stack) override {
    _entries.push_back({level, message, stack});
  }

  // Refers to the live list, so a later Write or Clear can invalidate references and iterators
  // into it.
  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<std::string> Messages() const;
  std::vector<std::string> Messages(LogLevel level) const;
  void Clear() { _entries.clear(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
