/*
 * Takes a message through the release filter, a thread check and then delivery. The filter runs on
 * the writing thread, so a dropped message is never queued. Delivery goes to the sinks first and
 * then to the MessageReceived listeners, inside the Write call when that is made on the main
 * thread.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Exception:
      return "Exception";
    case LogLevel::Assertion:
      return "Assertion";
  }
  return "Unknown";
}

// The thread that constructs the log is taken for the main thread from then on.
Log::Log(MainThreadQueue& mainThread) : _mainThread(mainThread), _mainThreadId(std::this_thread::get_id()) {}

void Log::Write(LogLevel level, std::string message, std::string stack) {
  if (_releaseFilter && (level == LogLevel::Info || level == LogLevel::Warning)) return;
  if (std::this_thread::get_id() != _mainThreadId) {
    // The queued action holds a plain `this`, so the log must still exist when the queue is
    // drained.
    _mainThread.Post([this, level, message = std::move(message), stack = std::move(stack)] {
      Deliver(level, message, stack);
    });
    return;
  }
  Deliver(level, message, stack);
}

void Log::AddSink(LogSink& sink) {
  _sinks.push_back(&sink);
}

void Log::RemoveSink(LogSink& sink) {
  std::erase(_sinks, &sink);
}

void Log::Deliver(LogLevel level, const std::string& message, const std::string& stack) {
  for (LogSink* sink : _sinks) sink->Write(level, message, stack);
  // A listener that logs (or throws into the event's own exception logging) must not loop back
  // into the listeners: its messages still reach the sinks.
  if (_delivering) return;
  _delivering = true;
  try {
    MessageReceived.Raise(message, stack, level);
  } catch (const std::exception& error) {
    // _delivering is still set, so this nested call stops after the sinks.
    Deliver(LogLevel::Exception, error.what(), "log listener");
  }
  _delivering = false;
}

}  // namespace engine
