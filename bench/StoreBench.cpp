// The first store played headless: one simulated hour from a fresh save with the autopilot, as
// fast as the machine runs it, and one frame of the store once it has run for a while. Each is
// printed last as a share of the 11.1 ms budget of a 90 fps frame (the hour as its wall time over
// its 324,000 frames), with the hour's flush count beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/StoreSession.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/Runtime.h"

namespace {

constexpr double kBudgetMs = 1000.0 / store::app::StoreSession::kFramesPerSecond;
constexpr double kHourFrames = 60.0 * 60.0 * store::app::StoreSession::kFramesPerSecond;

store::app::RunOptions StoreOptions(double minutes) {
  store::app::RunOptions options;
  options.contentPath = STORE_CONTENT_DIR;
  options.minutes = minutes;
  options.echoLog = false;
  return options;
}

int g_hourFlushes = 0;

void BM_StoreHour(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    const store::app::RunResult result = store::app::RunHeadless(StoreOptions(60), out);
    g_hourFlushes = result.flushes;
    benchmark::DoNotOptimize(result.money);
  }
  state.counters["flushes"] = g_hourFlushes;
}
BENCHMARK(BM_StoreHour)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The store after ten simulated minutes of the autopilot, stepped one frame per iteration.
void BM_StoreFrame(benchmark::State& state) {
  store::app::StoreSession session(StoreOptions(0));
  for (int i = 0; i < 10 * 60 * store::app::StoreSession::kFramesPerSecond; ++i) session.StepFrame();
  for (auto _ : state) session.StepFrame();
  if (session.Errors() > 0) state.SkipWithError(session.FirstError().c_str());
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The median of the repetitions' times in milliseconds per iteration, 0 when it did not run.
double MedianMs(const bench::RatioReporter& reporter, const std::string& name) {
  std::vector<double> times;
  for (const auto& run : reporter.Of(name)) times.push_back(run.real);
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    const double hourMs = MedianMs(reporter, "BM_StoreHour/iterations:1/real_time");
    const double frameMs = MedianMs(reporter, "BM_StoreFrame/real_time");
    if (hourMs > 0) {
      std::printf(
          "goal store hour: %.3f %% of the frame budget (%.2f s wall for %.0f frames, %d flushes) "
          "(goal <= 2 s): %s\n",
          100.0 * hourMs / kHourFrames / kBudgetMs, hourMs / 1000.0, kHourFrames, g_hourFlushes,
          hourMs <= 2000.0 ? "met" : "not met");
    }
    if (frameMs > 0) {
      std::printf("goal store frame: %.3f %% of the frame budget (goal <= 0.5 %%): %s\n",
                  100.0 * frameMs / kBudgetMs, frameMs / kBudgetMs <= 0.005 ? "met" : "not met");
    }
  });
}
