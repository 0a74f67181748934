#pragma once

#include <memory>

#include "engine/core/RoutineState.h"

namespace engine {

// Handle to a started routine. Empty when the start was refused; stopping an empty or finished
// handle does nothing. co_await a handle to wait until that routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished;
  }

  struct Awaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept { return !target || target->finished; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{_state.lock()}; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
