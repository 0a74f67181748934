// Frames of a 20-bill money collection (ServeMoney and its flights) with the money variable saved
// and the key-value store flushed on every change, as the currencies are, against the same
// collection with the money kept in memory only. Reports the mean and worst frame against the 11.1 ms
// budget of a 90 frames-per-second store and prints the ratio last.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "bench/support/RatioReporter.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/GameComponents.h"
#include "game/Wallet/Money.h"
#include "packages/PackageComponents.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/SharedAssets.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 90;
constexpr double kBudgetMs = 1000.0 / 90;
constexpr int kBills = 20;

// The pile the collection runs on.
class BenchPile : public engine::Behaviour {
 public:
  // Collect fills this list and hands it to ServeMoney.
  std::vector<engine::Ref<Kestrolane::Money>> bills;
  template <class V>
  void VisitFields(V&) {}
};

// A store run with a bill pool, the money variable and the player.
class CollectionWorld {
 public:
  // The order of the body matters: the component types are registered and the template file
  // written before the pool loads it. The stream is a temporary, closed at the end of its
  // statement, so the file is complete by then.
  explicit CollectionWorld(bool saveMoney)
      : _root(Folder("content")),
        _data(Folder("data")),
        _runtime(std::make_unique<engine::Runtime>(Options(_root, _data))) {
    packages::RegisterPackageComponents();
    Kestrolane::RegisterGameComponents();
    std::ofstream(_root / "templates" / "Bill.template.json")
        << R"({"objects": [{"name": "Bill", "components": [{"type": "Money", "fields": {}}]}]})";
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>("templates/Bill"), {});
    _money =
        &sharedvars::SharedAssets::Current().Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    // The only difference between the two benchmarks; everything else in the world is built alike.
    if (saveMoney) _money->SetPersistence(sharedvars::Persistence::Currency());
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    // Inactive while the list is filled, so the money variable is already in it when GlobalSO
    // becomes active.
    registry.SetActive(false);
    registry.AddComponent<Kestrolane::GlobalSO>().listAsset.emplace_back(_money);
    registry.SetActive(true);
    engine::GameObject& figure = engine::GameObject::Create("Player");
    figure.GetTransform().SetPosition({4, 0, 0});
    _player = &figure.AddComponent<Kestrolane::Player>();
    _pile = &engine::GameObject::Create("Pile").AddComponent<BenchPile>();
    // Runs the new objects' first frame here, so its work stays out of the measured frames.
    _runtime->Step(kFrame);
  }
  // Members are destroyed only after this body, so without the explicit reset the runtime would
  // still be using the folders while they are deleted.
  ~CollectionWorld() {
    _runtime.reset();  // its writer thread finishes first
    fs::remove_all(_root);
    fs::remove_all(_data);
  }

  // Lays the bills (untimed), then times each frame until the counter and every flight are done.
  void Collect(benchmark::State& state) {
    state.PauseTiming();
    // A separate list, so the landing check does not depend on what happens to the pile's own list
    // during the collection.
    std::vector<engine::Ref<Kestrolane::Money>> laid;
    for (int i = 0; i < kBills; ++i) {
      Kestrolane::Money* bill = vn::corelib::KPool::Get<Kestrolane::Money>("Bill");
      bill->GetTransform().SetPosition({0, 0.1f * static_cast<float>(i), 0});
      _pile->bills.emplace_back(bill);
      laid.emplace_back(bill);
    }
    // Every bill back in its pool, inactive.
    auto landed = [&laid] {
      // A reference that no longer points to a bill counts as landed; one active bill is enough to
      // keep the collection going.
      for (const auto& bill : laid)
        if (bill && bill->GetGameObject().ActiveSelf()) return false;
      return true;
    };
    state.ResumeTiming();
    const auto begin = Clock::now();
    const engine::RoutineHandle counter = _pile->StartRoutine(Kestrolane::ArcadeIdleHelper::ServeMoney(
        *_pile, _pile->bills, engine::Ref<Kestrolane::Player>(_player), 200, _pile->GetTransform(), 0.1f));
    auto last = Clock::now();
    // Starting the routine counts towards the worst time but not the mean, since the total and the
    // frame count are left alone.
    _worst = std::max(_worst, Ms(last - begin));
    // Both conditions are needed: the routine can end while bills are still in flight, and the
    // frames until they land belong to the collection.
    while (counter.IsRunning() || !landed()) {
      _runtime->Step(kFrame);
      const auto now = Clock::now();
      _worst = std::max(_worst, Ms(now - last));
      _total += Ms(now - last);
      ++_frames;
      // The next frame is timed from here, so its time includes the loop's landing check.
      last = now;
    }
  }

  int64_t Frames() const { return _frames; }
  // Zero before the first frame, which avoids a division by zero.
  double MeanFrameMs() const { return _frames > 0 ? _total / _frames : 0; }
  double WorstFrameMs() const { return _worst; }

 private:
  using Clock = std::chrono::steady_clock;
  static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

  // The process id and a running number keep folders apart: the first world gets numbers 1 and 2,
  // the next 3 and 4. Anything left under the same name is removed first.
  static fs::path Folder(const char* what) {
    static int made = 0;
    const fs::path path =
        fs::temp_directory_path() /
        ("game-bench-" + std::string(what) + "-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(path);
    fs::create_directories(path / "templates");
    return path;
  }
  static engine::RuntimeOptions Options(const fs::path& root, const fs::path& data) {
    engine::RuntimeOptions options;
    options.contentPath = root;
    options.dataPath = data;
    return options;
  }

  // Members are initialized in declaration order, and the runtime's options read both paths, so
  // the two folders must stay above _runtime.
  fs::path _root;
  fs::path _data;
  std::unique_ptr<engine::Runtime> _runtime;
  sharedvars::ScriptableInt* _money = nullptr;
  Kestrolane::Player* _player = nullptr;
  BenchPile* _pile = nullptr;
  // These three add up over every Collect call on the same world, so the mean and worst cover all
  // iterations of a run.
  int64_t _frames = 0;
  double _total = 0;
  double _worst = 0;
};

// The frame count is divided by the iterations, giving frames per collection: 300 frames over 3
// iterations show as 100. The times are reported as they are, and a worst_of_budget above 1 means
// a frame missed the budget: 22.2 ms gives about 2.
void Report(benchmark::State& state, const CollectionWorld& world) {
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(world.Frames()), benchmark::Counter::kAvgIterations);
  state.counters["mean_frame_ms"] = world.MeanFrameMs();
  state.counters["worst_frame_ms"] = world.WorstFrameMs();
  state.counters["worst_of_budget"] = world.WorstFrameMs() / kBudgetMs;
}

void CollectionSavingAndFlushingTheMoney(benchmark::State& state) {
  CollectionWorld world(true);
  // The world is built once, outside the timed loop, so the iterations share one money variable
  // and one bill pool.
  for (auto _ : state) world.Collect(state);
  Report(state, world);
}

void CollectionWithTheMoneyInMemory(benchmark::State& state) {
  CollectionWorld world(false);
  for (auto _ : state) world.Collect(state);
  Report(state, world);
}

BENCHMARK(CollectionSavingAndFlushingTheMoney)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectionWithTheMoneyInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A ratio of 1.25, for example, gives a share of 1 - 1 / 1.25 = 0.2, a fifth of the frame.
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    // The flush's real-time share of a collection frame is 1 - 1 / this ratio.
    reporter.PrintRatio("collection saving and flushing the money / money in memory",
                        "CollectionSavingAndFlushingTheMoney", "CollectionWithTheMoneyInMemory");
  });
}
