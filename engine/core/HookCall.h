#pragma once

#include <exception>
#include <string>

namespace engine {

class Component;

// Logs an exception that escaped `hook` of `component` at exception level.
void LogHookException(const Component& component, const char* hook, const std::exception* error);

// Runs one life-cycle hook: whatever it throws is logged and the caller goes on.
template <class Body>
void CallHook(Component& component, const char* hook, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    LogHookException(component, hook, &error);
  } catch (...) {
    LogHookException(component, hook, nullptr);
  }
}

}  // namespace engine
