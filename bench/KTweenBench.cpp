// One frame of the core library's tween runner over 10,000 running tweens, against the same
// interpolation written as a plain loop over an array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CoreLib/Runtime/System/KSystem.h"
#include "CoreLib/Runtime/System/KTween.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace {

constexpr int64_t kTweens = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

struct Sink {
  float value = 0;
  void Set(float v) { value = v; }
};

void KTweenFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);  // no physics steps: the frame is the tween pass
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  std::vector<Sink> sinks(kTweens);
  for (Sink& sink : sinks) vn::corelib::KTween::Update(engine::Action<float>(&sink, &Sink::Set), 1e9f, 0, 1);
  runtime.Step(kFrame);  // every tween past its start frame
  for (auto _ : state) runtime.Step(kFrame);
  benchmark::DoNotOptimize(sinks.data());
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// The same per-tween work by hand: advance, progress, interpolate, store.
void PlainInterpolationLoop(benchmark::State& state) {
  struct Plain {
    float from = 0, to = 1, duration = 1e9f, time = 0;
  };
  std::vector<Plain> tweens(kTweens);
  std::vector<float> values(kTweens);
  for (auto _ : state) {
    const float dt = std::min(kFrame, 0.05f);
    for (size_t i = 0; i < tweens.size(); ++i) {
      Plain& t = tweens[i];
      t.time += dt;
      const float progress = std::clamp(t.time / t.duration, 0.0f, 1.0f);
      values[i] = engine::Mathf::LerpUnclamped(t.from, t.to, progress);
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// An empty frame, to read the runner's own share off the first.
void EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetTime().SetFixedDeltaTime(0);
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  runtime.Step(kFrame);
  for (auto _ : state) runtime.Step(kFrame);
}

BENCHMARK(KTweenFrame);
BENCHMARK(PlainInterpolationLoop);
BENCHMARK(EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("KTween frame at 10,000 tweens / plain interpolation loop", "KTweenFrame",
                        "PlainInterpolationLoop");
  });
}
