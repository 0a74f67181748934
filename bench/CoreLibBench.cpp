// The event bus against a plain call, and one pass of the delayed-call scheduler over many entries.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

struct Wallet {
  int64_t money = 0;
  void Add(int32_t amount, bool /*animate*/) { benchmark::DoNotOptimize(money += amount); }
};

void EventDispatchToOneHandler(benchmark::State& state) {
  engine::Runtime runtime;
  Wallet wallet;
  vn::corelib::KEvent::AddListener("ADD_MONEY", engine::Action<int32_t, bool>(&wallet, &Wallet::Add));
  for (auto _ : state) vn::corelib::KEvent::Dispatch("ADD_MONEY", 5, true);
}

// The same dispatch through the id resolved ahead of time.
void ChannelDispatchToOneHandler(benchmark::State& state) {
  engine::Runtime runtime;
  Wallet wallet;
  vn::corelib::KEvent::Channel<int32_t, bool> addMoney("ADD_MONEY");
  addMoney.AddListener(engine::Action<int32_t, bool>(&wallet, &Wallet::Add));
  for (auto _ : state) addMoney.Dispatch(5, true);
}

void DirectFunctionCall(benchmark::State& state) {
  Wallet wallet;
  std::function<void(int32_t, bool)> add = [&wallet](int32_t amount, bool animate) {
    wallet.Add(amount, animate);
  };
  benchmark::DoNotOptimize(add);
  for (auto _ : state) add(5, true);
}

// One scheduler pass over `range(0)` entries that are all still waiting.
void AsyncPassOverPendingEntries(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);  // no physics steps: the frame is the pass
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  runtime.Step();
  for (int64_t i = 0; i < state.range(0); ++i) {
    KAsync::DelayCall([] {}, 1'000'000'000, "entry " + std::to_string(i));
  }
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// An empty frame, to read the pass's own share off the one above.
void EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  runtime.Step();
  for (auto _ : state) runtime.Step();
}

BENCHMARK(EventDispatchToOneHandler);
BENCHMARK(ChannelDispatchToOneHandler);
BENCHMARK(DirectFunctionCall);
BENCHMARK(AsyncPassOverPendingEntries)->Arg(10'000);
BENCHMARK(EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("string-id event dispatch / direct std::function call", "EventDispatchToOneHandler",
                        "DirectFunctionCall");
    reporter.PrintGoal("event bus: channel dispatch to one handler / direct std::function call",
                       "ChannelDispatchToOneHandler", "DirectFunctionCall", 3.0);
  });
}
