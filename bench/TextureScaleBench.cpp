// The framework's texture rescale, 1024² to 512² bilinear, on one thread against all the host's
// processors, in the same run. The source copy made before each rescale is left out of the timing.
// Each program run prints the ratio last.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Runtime.h"
#include "engine/world/render/Texture2D.h"
#include "framework/Core/AppPorts.h"
#include "framework/Util/TextureScaleUtil.h"
#include "sdk/device/HostDeviceInformation.h"

namespace {

constexpr int32_t kSource = 1024;
constexpr int32_t kTarget = 512;

class OneProcessor : public sdk::IDeviceInformation {
 public:
  sdk::DeviceInfo Read() const override { return {"bench", "bench", "bench", 1}; }
};

engine::Texture2D Source() {
  engine::Texture2D texture(kSource, kSource);
  std::vector<uint8_t> pixels(static_cast<size_t>(kSource) * kSource * 4);
  // A varied pattern that is the same on each run; the remainder stays within 0 to 250 and fits a
  // byte, e.g. i = 9 gives 279 % 251 = 28.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 % 251);
  texture.LoadRawPixels(kSource, kSource, std::move(pixels));
  return texture;
}

void Rescale(benchmark::State& state, std::shared_ptr<sdk::IDeviceInformation> device) {
  engine::Runtime runtime;
  // Installed ahead of the timed loop; the device is the one thing that differs between the two
  // benchmarks.
  Velmorant::Core::AppPorts::Install(std::move(device));
  const engine::Texture2D source = Source();
  for (auto _ : state) {
    state.PauseTiming();
    // ChangeScale resizes the texture it is given, so without a fresh copy the second iteration
    // would start from 512² instead of 1024².
    engine::Texture2D texture = source;
    state.ResumeTiming();
    Velmorant::Util::TextureScaleUtil::ChangeScale(&texture, kTarget, kTarget, true);
    benchmark::DoNotOptimize(texture.RawPixels().data());
  }
  // Counts target pixels, 262,144 per iteration.
  state.SetItemsProcessed(state.iterations() * kTarget * kTarget);
}

void BM_RescaleOneThread(benchmark::State& state) {
  Rescale(state, std::make_shared<OneProcessor>());
}
void BM_RescaleAllProcessors(benchmark::State& state) {
  Rescale(state, std::make_shared<sdk::HostDeviceInformation>());
}

BENCHMARK(BM_RescaleOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RescaleAllProcessors)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    // The measured name comes first, the baseline second: 10 ms against 40 ms prints 0.25x, so
    // below 1 means more processors helped. Both must match the registered names, or nothing is
    // printed.
    reporter.PrintRatio("texture rescale, all processors / one thread, 1024² to 512² bilinear",
                        "BM_RescaleAllProcessors", "BM_RescaleOneThread");
  });
}
