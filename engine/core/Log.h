#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LogLevel.h"
#include "engine/core/LogSink.h"

namespace engine {

class MainThreadQueue;

// The runtime's log. Texts are kept byte for byte (UTF-8, markup included). Sinks and listeners of
// MessageReceived are only ever called on the main thread: a message written on another thread is
// handed to the main-thread queue and delivered at the start of the next frame.
class Log {
 public:
  explicit Log(MainThreadQueue& mainThread);

  void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
  void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
  void Error(std::string message) { Write(LogLevel::Error, std::move(message)); }
  void Exception(std::string message, std::string stack = {}) {
    Write(LogLevel::Exception, std::move(message), std::move(stack));
  }
  void Assertion(std::string message) { Write(LogLevel::Assertion, std::move(message)); }
  void Write(LogLevel level, std::string message, std::string stack = {});

  // The release filter lets only errors, exceptions and assertions through.
  void SetReleaseFilter(bool on) { _releaseFilter = on; }
  bool ReleaseFilter() const { return _releaseFilter; }

  // The sink must outlive its registration.
  void AddSink(LogSink& sink);
  void RemoveSink(LogSink& sink);

  // (message, stack, level) for every message that passes the filter.
  Event<const std::string&, const std::string&, LogLevel> MessageReceived;

 private:
  void Deliver(LogLevel level, const std::string& message, const std::string& stack);

  MainThreadQueue& _mainThread;
  std::thread::id _mainThreadId;
  bool _releaseFilter = false;
  bool _delivering = false;
  std::vector<LogSink*> _sinks;
};

}  // namespace engine
