// Per-frame costs of the runtime against the same work done the plain way, in the same run:
// - N components stepped through a whole frame against one indirect call to each of the same
//   components' per-frame hooks;
// - a frame with N routines waiting on seconds against a plain loop testing N due times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/RuntimeBenchCounters.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

std::vector<bench::PassCounter*> MakeCounters(int64_t count) {
  std::vector<bench::PassCounter*> counters;
  for (int64_t i = 0; i < count; ++i)
    counters.push_back(&bench::AddPassCounter(engine::GameObject::Create("c")));
  return counters;
}

void EngineFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);  // no physics steps: only the per-frame passes count
  MakeCounters(state.range(0));
  runtime.Step();  // starts everything
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The fair pass: the same components, one virtual call each, in a list built the same way.
void PlainVirtualPass(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);
  std::vector<bench::PassCounter*> counters = MakeCounters(state.range(0));
  runtime.Step();
  benchmark::DoNotOptimize(counters.data());
  for (auto _ : state) {
    for (bench::PassCounter* counter : counters) counter->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Routines that wait far longer than the benchmark runs: each frame only tests their due times.
void FrameWithWaitingRoutines(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);
  for (int64_t i = 0; i < state.range(0); ++i)
    bench::AddWaitingRoutine(engine::GameObject::Create("r"), 1e9f + static_cast<float>(i));
  runtime.Step();  // starts everything: each routine is waiting
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainDueTimeLoop(benchmark::State& state) {
  std::vector<double> dueTimes;
  for (int64_t i = 0; i < state.range(0); ++i) dueTimes.push_back(1e9 + static_cast<double>(i));
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    benchmark::DoNotOptimize(now);
    // As a scheduler does: each due entry is handed on, the rest are passed over.
    for (size_t i = 0; i < dueTimes.size(); ++i) {
      if (now >= dueTimes[i]) benchmark::DoNotOptimize(i);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(EngineFrame)->Arg(0)->Arg(1000)->Arg(10000);
BENCHMARK(PlainVirtualPass)->Arg(1000)->Arg(10000);
BENCHMARK(FrameWithWaitingRoutines)->Arg(10000);
BENCHMARK(PlainDueTimeLoop)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
  // Each pair touches the same N elements per iteration, so time per iteration compares directly.
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    for (const char* n : {"1000", "10000"}) {
      reporter.PrintGoal(std::string("update passes: engine frame / plain virtual pass, N = ") + n,
                         std::string("EngineFrame/") + n, std::string("PlainVirtualPass/") + n, 1.5);
    }
    reporter.PrintGoal("routines: frame with 10,000 waiting routines / plain due-time loop",
                       "FrameWithWaitingRoutines/10000", "PlainDueTimeLoop/10000", 2.0);
  });
}
