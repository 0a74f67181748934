// The interface particle graphic's rebuild of 1,000 live particles, with its reused quad, particle
// array and mesh builder, against the same rebuild into a fresh mesh builder each time (the plain
// way: a new mesh per frame), in the same run. The allocations per rebuild are counted; the steady
// rebuild makes none. Each program run prints the ratio last.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/world/particles/ParticleSystem.h"
#include "framework/UI/Util/UIParticle.h"

namespace {

std::atomic<int64_t> gAllocations{0};

}  // namespace

// The counting allocator replaces the global one for this program; the compiler cannot see that
// the replaced new and delete pair up, and would warn at every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr int32_t kParticles = 1000;

// The same graphic, building each mesh in a new builder that then replaces the old one.
class FreshMeshParticle : public Velmorant::UI::Util::UIParticle {
 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override {
    engine::ui::VertexHelper fresh;
    UIParticle::OnPopulateMesh(fresh);
    vh = std::move(fresh);
  }
};

template <class Graphic>
void Rebuild(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  engine::GameObject& object = engine::GameObject::Create("Particles");
  object.GetTransform().SetParent(&canvas.GetTransform(), false);
  object.AddComponent<engine::ui::RectTransform>();
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.Main().maxParticles = kParticles;
  system.TextureSheetAnimation().enabled = true;
  system.TextureSheetAnimation().numTilesX = 4;
  system.TextureSheetAnimation().numTilesY = 2;
  std::vector<engine::Particle> particles(kParticles);
  for (int32_t i = 0; i < kParticles; ++i) {
    engine::Particle& p = particles[static_cast<size_t>(i)];
    p.position = {static_cast<float>(i % 40) * 10.0f, static_cast<float>(i / 40) * 10.0f, 0.0f};
    p.rotation = static_cast<float>(i % 2 == 0 ? 0 : i % 360);
    p.startSize3D = {8.0f, 8.0f, 8.0f};
    p.startLifetime = 2.0f;
    p.remainingLifetime = 2.0f * static_cast<float>(i % 100) / 100.0f;
  }
  system.SetParticles(particles);
  auto& graphic = object.AddComponent<Graphic>();
  graphic.Rebuild();  // the builder grows once

  const int64_t before = gAllocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    graphic.Rebuild();
    benchmark::DoNotOptimize(graphic.Mesh().Vertices().data());
  }
  const int64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
  state.counters["allocations_per_rebuild"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.SetItemsProcessed(state.iterations() * kParticles);
}

void BM_UIParticleRebuild(benchmark::State& state) {
  Rebuild<Velmorant::UI::Util::UIParticle>(state);
}
void BM_UIParticleRebuildFreshMesh(benchmark::State& state) {
  Rebuild<FreshMeshParticle>(state);
}

BENCHMARK(BM_UIParticleRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIParticleRebuildFreshMesh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio(
        "interface particle rebuild, reused buffers / a fresh mesh each time, 1,000 particles",
        "BM_UIParticleRebuild", "BM_UIParticleRebuildFreshMesh");
  });
}
