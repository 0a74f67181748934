// One physics step with N trigger spheres moving among 100 static trigger boxes on a 100 × 100
// floor: the cost of the broad phase, the narrow phase and the contact delivery as N grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/SphereCollider.h"

namespace {

constexpr float kFloor = 100.0f;
constexpr float kStep = 0.02f;

struct Mover {
  engine::Transform* transform;
  engine::Vector3 velocity;
};

void TriggerStep(benchmark::State& state) {
  engine::Runtime runtime;
  engine::RandomStream& random = runtime.Random();
  for (int i = 0; i < 100; ++i) {
    engine::GameObject& zone = engine::GameObject::Create("Zone");
    zone.GetTransform().SetPosition({random.Range(0.0f, kFloor), 0, random.Range(0.0f, kFloor)});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 2, 4});
    box.SetIsTrigger(true);
  }
  std::vector<Mover> movers;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.GetTransform().SetPosition({random.Range(0.0f, kFloor), 0, random.Range(0.0f, kFloor)});
    walker.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    movers.push_back({&walker.GetTransform(), {random.Range(-3.0f, 3.0f), 0, random.Range(-3.0f, 3.0f)}});
  }
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  for (auto _ : state) {
    for (Mover& mover : movers) {
      engine::Vector3 position = mover.transform->LocalPosition() + mover.velocity * kStep;
      if (position.x < 0 || position.x > kFloor) mover.velocity.x = -mover.velocity.x;
      if (position.z < 0 || position.z > kFloor) mover.velocity.z = -mover.velocity.z;
      mover.transform->SetLocalPosition(position);
    }
    world.Simulate(kStep);
  }
  state.counters["pairs"] = static_cast<double>(world.PairCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(TriggerStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
