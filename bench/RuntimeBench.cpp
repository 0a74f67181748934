// Per-frame hook cost: N components stepped through the engine against N plain virtual calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

class Counter : public engine::Behaviour {
 public:
  int64_t ticks = 0;

 protected:
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainCounter : PlainBase {
  int64_t ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

void EngineFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);  // no physics steps: only the per-frame passes count
  for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("c").AddComponent<Counter>();
  runtime.Step();  // starts everything
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> counters;
  for (int64_t i = 0; i < state.range(0); ++i) counters.push_back(std::make_unique<PlainCounter>());
  for (auto _ : state) {
    for (auto& counter : counters) counter->Update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(EngineFrame)->Arg(1000)->Arg(10000);
BENCHMARK(PlainVirtualCalls)->Arg(1000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
  // Both benchmarks touch N components per iteration, so time per iteration compares directly.
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    for (const char* n : {"1000", "10000"}) {
      reporter.PrintRatio(std::string("engine frame / plain virtual calls, N = ") + n,
                          std::string("EngineFrame/") + n, std::string("PlainVirtualCalls/") + n);
    }
  });
}
