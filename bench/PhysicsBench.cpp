// One physics step with N trigger spheres moving among static trigger boxes: the cost of the broad
// phase, the narrow phase and the contact delivery as N grows.
// - TriggerStep: 100 boxes on a 100 × 100 floor, so the crowd grows denser with N;
// - SpreadTriggerStep: one box per mover on a floor whose area grows with N (the density of a
//   store that grows), where a broad phase that scales keeps the per-mover cost flat.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;

struct Mover {
  engine::Transform* transform;
  engine::Vector3 velocity;
};

void RunTriggerSteps(benchmark::State& state, float floor, int64_t boxes) {
  engine::Runtime runtime;
  engine::RandomStream& random = runtime.Random();
  for (int64_t i = 0; i < boxes; ++i) {
    engine::GameObject& zone = engine::GameObject::Create("Zone");
    zone.GetTransform().SetPosition({random.Range(0.0f, floor), 0, random.Range(0.0f, floor)});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 2, 4});
    box.SetIsTrigger(true);
  }
  std::vector<Mover> movers;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.GetTransform().SetPosition({random.Range(0.0f, floor), 0, random.Range(0.0f, floor)});
    walker.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    movers.push_back({&walker.GetTransform(), {random.Range(-3.0f, 3.0f), 0, random.Range(-3.0f, 3.0f)}});
  }
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  for (auto _ : state) {
    for (Mover& mover : movers) {
      engine::Vector3 position = mover.transform->LocalPosition() + mover.velocity * kStep;
      if (position.x < 0 || position.x > floor) mover.velocity.x = -mover.velocity.x;
      if (position.z < 0 || position.z > floor) mover.velocity.z = -mover.velocity.z;
      mover.transform->SetLocalPosition(position);
    }
    world.Simulate(kStep);
  }
  state.counters["pairs"] = static_cast<double>(world.PairCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TriggerStep(benchmark::State& state) {
  RunTriggerSteps(state, 100.0f, 100);
}

// 100 movers on 100 × 100, 10,000 on 1,000 × 1,000: the same density at every N.
void SpreadTriggerStep(benchmark::State& state) {
  const auto movers = static_cast<float>(state.range(0));
  RunTriggerSteps(state, 10.0f * std::sqrt(movers), state.range(0));
}

BENCHMARK(TriggerStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpreadTriggerStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Per mover: the step at 10,000 does 100 times the work of the step at 100 when it scales.
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    const bench::RatioReporter::Ratio ratio =
        reporter.RatioOf("SpreadTriggerStep/10000", "SpreadTriggerStep/100");
    if (ratio.pairs == 0) return;
    std::printf(
        "goal physics step: per-mover cost at 10,000 / at 100 movers: %.2fx (%.2fx to %.2fx) "
        "(goal <= 2.00x): %s\n",
        ratio.median / 100, ratio.min / 100, ratio.max / 100, ratio.median / 100 <= 2.0 ? "met" : "not met");
  });
}
