// 10,000 position tweens stepped per frame by the tween manager, against the same interpolation as
// a plain loop over the same transforms. Both run inside a full engine frame; the ratio of the two
// frame times is printed at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "packages/tween/TweenManager.h"
#include "packages/tween/Tweens.h"

namespace {

constexpr int32_t kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Each tween has its own end and duration, as a game's tweens do.
engine::Vector3 EndOf(int32_t i) {
  return {static_cast<float>(i % 100), 3.0f, static_cast<float>(i / 100)};
}
float DurationOf(int32_t i) {
  return 0.5f + 0.05f * static_cast<float>(i % 8);
}

std::vector<engine::Transform*> MakeTransforms() {
  std::vector<engine::Transform*> transforms;
  transforms.reserve(kTweens);
  for (int32_t i = 0; i < kTweens; ++i)
    transforms.push_back(&engine::GameObject::Create("Box").GetTransform());
  return transforms;
}

void BM_TweenManager(benchmark::State& state) {
  engine::Runtime runtime;
  tween::TweenManager::Current().SetCapacity(kTweens, 1);
  std::vector<engine::Transform*> transforms = MakeTransforms();
  for (int32_t i = 0; i < kTweens; ++i) {
    tween::Move(*transforms[i], EndOf(i), DurationOf(i)).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// The same motion by hand: for each transform an endless out-quad yoyo from its start to its end,
// timed from its own start.
void BM_PlainLoop(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<engine::Transform*> transforms = MakeTransforms();
  struct Motion {
    engine::Vector3 from;
    engine::Vector3 to;
    double startedAt;
    float duration;
  };
  std::vector<Motion> motions;
  motions.reserve(kTweens);
  for (int32_t i = 0; i < kTweens; ++i) {
    motions.push_back(
        {transforms[i]->Position(), EndOf(i), runtime.GetTime().ScaledTimeExact(), DurationOf(i)});
  }
  for (auto _ : state) {
    runtime.Step(kFrame);
    double now = runtime.GetTime().ScaledTimeExact();
    for (int32_t i = 0; i < kTweens; ++i) {
      const Motion& motion = motions[i];
      double cycles = (now - motion.startedAt) / motion.duration;
      auto cycle = static_cast<int64_t>(cycles);
      auto progress = static_cast<float>(cycles - static_cast<double>(cycle));
      if (cycle % 2 == 1) progress = 1.0f - progress;
      float eased = tween::Evaluate(tween::Ease::OutQuad, progress);
      transforms[i]->SetPosition(motion.from + (motion.to - motion.from) * eased);
    }
    benchmark::DoNotOptimize(transforms.back()->Position());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

BENCHMARK(BM_TweenManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio(
        "tween manager / plain loop, " + std::to_string(kTweens) + " position tweens per frame",
        "BM_TweenManager", "BM_PlainLoop");
  });
}
