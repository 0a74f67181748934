/*
 * Supplies the components that load the engine in the frame benchmarks: one counts its updates,
 * the other keeps a routine waiting. Callers reach both through base-class references.
 */
#include "bench/RuntimeBenchCounters.h"

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace bench {

namespace {

class Counter : public PassCounter {
 public:
  void Update() override { benchmark::DoNotOptimize(++_ticks); }

 private:
  int64_t _ticks = 0;
};

class Waiter : public engine::Behaviour {
 public:
  float seconds = 0;

 protected:
  void Start() override { StartRoutine(Wait()); }

 private:
  engine::Routine Wait() {
    for (;;) co_await engine::WaitForSeconds(seconds);
  }
};

}  // namespace

PassCounter& AddPassCounter(engine::GameObject& object) {
  return object.AddComponent<Counter>();
}

engine::Behaviour& AddWaitingRoutine(engine::GameObject& object, float seconds) {
  Waiter& waiter = object.AddComponent<Waiter>();
  // Set before the first frame runs Start, so the routine's first wait reads it.
  waiter.seconds = seconds;
  return waiter;
}

}  // namespace bench
