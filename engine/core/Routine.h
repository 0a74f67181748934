#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

// A timed routine: a coroutine that co_awaits waits (see Wait.h) and is driven by the runtime.
// Write one as a function returning engine::Routine and start it on a host with
// Behaviour::StartRoutine; the first step runs inside that call. co_await-ing a Routine inside
// another runs it nested on the same host and resumes when it ends.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

  // Awaiting a routine runs it nested on the awaiting routine's host.
  struct NestedAwaiter {
    Routine& routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{*this}; }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }

  Handle _handle;
};

}  // namespace engine
