// The framework's point quadtree and tween runner against fair baselines from the same run:
// - PointTree.TryGetNearby over 10,000 items against a linear scan of the same items for the
//   nearest one (the tree answers from one leaf, the scan from all of them);
// - a frame of 10,000 UpdateService position loops against a frame of the tween package's 10,000
//   position yoyos over the same kind of transforms.
// Each program run prints the two ratios last.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/random/RandomStream.h"
#include "framework/Util/Quadtree/PointTree.h"
#include "framework/Util/TweenUtil.h"
#include "packages/tween/TweenManager.h"
#include "packages/tween/Tweens.h"

namespace {

constexpr int32_t kItems = 10000;
constexpr int32_t kQueries = 256;
constexpr float kFrame = 1.0f / 60.0f;

struct Points {
  std::vector<engine::Vector2> items;
  std::vector<engine::Vector2> queries;
};

// The fixed seed makes each call return the same points, so the tree and the scan, which each call
// this for themselves, answer the same queries. Items are drawn before queries from one stream, so
// changing kItems also moves the query points.
Points MakePoints() {
  engine::RandomStream random(11);
  Points points;
  for (int32_t i = 0; i < kItems; ++i)
    points.items.push_back({random.Range(-500.0f, 500.0f), random.Range(-500.0f, 500.0f)});
  for (int32_t i = 0; i < kQueries; ++i)
    points.queries.push_back({random.Range(-500.0f, 500.0f), random.Range(-500.0f, 500.0f)});
  return points;
}

void BM_PointTreeNearby(benchmark::State& state) {
  engine::Runtime runtime;
  const Points points = MakePoints();
  Velmorant::Util::Quadtree::PointTree<int32_t> tree({0, 0}, {1000, 1000}, 5);
  for (int32_t i = 0; i < kItems; ++i) tree.Add(i, points.items[i]);
  for (auto _ : state) {
    int64_t sum = 0;
    for (const engine::Vector2& query : points.queries) {
      // Reset for each query, so no answer carries over from the one before.
      int32_t found = -1;
      tree.TryGetNearby(query, found);
      sum += found;
    }
    // Without a use of the sum, the compiler could drop the searches that feed it.
    benchmark::DoNotOptimize(sum);
  }
  // Counts queries, not stored points: one iteration answers all 256, here and in the linear scan
  // alike.
  state.SetItemsProcessed(state.iterations() * kQueries);
}

void BM_LinearNearby(benchmark::State& state) {
  const Points points = MakePoints();
  for (auto _ : state) {
    int64_t sum = 0;
    for (const engine::Vector2& query : points.queries) {
      // Larger than any distance that can occur, so the first item is always taken; opposite
      // corners give about 2,000,000.
      float best = std::numeric_limits<float>::max();
      int32_t found = -1;
      for (int32_t i = 0; i < kItems; ++i) {
        const float dx = points.items[i].x - query.x, dy = points.items[i].y - query.y;
        // Squared distances order points just as true ones do, so no square root is needed:
        // offsets (3, 4) give 25 and (5, 5) give 50.
        const float distance = dx * dx + dy * dy;
        // Strictly less, so of two equally near items the lower index stays.
        if (distance < best) {
          best = distance;
          found = i;
        }
      }
      sum += found;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kQueries);
}

class Box : public engine::Behaviour {};

// Both callers create their Runtime first and use the pointers only while it lives; the vector
// does not own the transforms.
std::vector<engine::Transform*> MakeBoxes() {
  std::vector<engine::Transform*> boxes;
  boxes.reserve(kItems);
  for (int32_t i = 0; i < kItems; ++i) boxes.push_back(&engine::GameObject::Create("Box").GetTransform());
  return boxes;
}

// Gives each index its own end point on a 100 by 100 grid at height 3: 1234 gives x 34 and z 12.
engine::Vector3 EndOf(int32_t i) {
  return {static_cast<float>(i % 100), 3.0f, static_cast<float>(i / 100)};
}
// Eight durations from 0.5 to 0.85, so the tweens do not all turn in the same frame: index 11
// gives 11 % 8 = 3 and so 0.65.
double DurationOf(int32_t i) {
  return 0.5 + 0.05 * (i % 8);
}

void BM_UpdateServiceFrame(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Box*> boxes;
  for (engine::Transform* transform : MakeBoxes())
    boxes.push_back(&transform->GetGameObject().AddComponent<Box>());
  for (int32_t i = 0; i < kItems; ++i)
    Velmorant::Util::TweenUtil::LoopPosition(boxes[i], EndOf(i), true, DurationOf(i));
  // One iteration is one whole Step, so other work the runtime does in a frame counts too, as it
  // does for the tween package.
  for (auto _ : state) runtime.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_TweenPackageFrame(benchmark::State& state) {
  engine::Runtime runtime;
  tween::TweenManager::Current().SetCapacity(kItems, 1);
  std::vector<engine::Transform*> boxes = MakeBoxes();
  for (int32_t i = 0; i < kItems; ++i) {
    tween::Move(*boxes[i], EndOf(i), static_cast<float>(DurationOf(i))).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kItems);
}

// Registration uses the function names, and main looks results up by the same strings, so rename
// both together.
BENCHMARK(BM_PointTreeNearby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinearNearby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateServiceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenPackageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("point tree / linear scan, " + std::to_string(kQueries) + " nearby queries over " +
                            std::to_string(kItems) + " items",
                        "BM_PointTreeNearby", "BM_LinearNearby");
    reporter.PrintRatio(
        "update service / tween package, one frame of " + std::to_string(kItems) + " position tweens",
        "BM_UpdateServiceFrame", "BM_TweenPackageFrame");
  });
}
