// Writing a 64 KiB record through the key-value store (set + flush) against an atomic write of the
// same bytes with plain system calls. Prints both times and their ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/RatioReporter.h"
#include "engine/services/store/KeyValueStore.h"
#include "engine/services/time/WallClock.h"

namespace {

namespace fs = std::filesystem;

// A save-record-like text of 64 KiB: zone records in JSON, as the store holds under "data_key".
std::string MakeRecord() {
  std::string record = "{\"UnlockableItemsData\":[";
  for (int id = 0; record.size() < 64 * 1024 - 80; ++id)
    record += "{\"Id\":" + std::to_string(id) + ",\"IsUnlocked\":true,\"price\":1500,\"MoneyRemain\":0},";
  record.resize(64 * 1024 - 2);
  return record + "]}";
}

fs::path BenchFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void KeyValueStoreSetAndFlush(benchmark::State& state) {
  const fs::path root = BenchFolder("kv_store_bench");
  const engine::WallClock clock;
  engine::KeyValueStore store(root, clock, [](std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  });
  std::string record = MakeRecord();
  for (auto _ : state) {
    record[2] = record[2] == 'U' ? 'V' : 'U';  // a changed value, so every flush writes
    store.SetString("data_key", record);
    benchmark::DoNotOptimize(store.Flush());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
  fs::remove_all(root);
}

void PlainAtomicWrite(benchmark::State& state) {
  const fs::path root = BenchFolder("plain_write_bench");
  const std::string path = (root / "record.json").string();
  const std::string temp = path + ".tmp";
  const std::string record = MakeRecord();
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, record.data(), record.size()));
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
    const int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
  fs::remove_all(root);
}

BENCHMARK(KeyValueStoreSetAndFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainAtomicWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    // The real time is mostly the two fsyncs and varies with the disk; the CPU time shows the
    // store's own cost (serialising and escaping the record).
    const auto store = reporter.Of("KeyValueStoreSetAndFlush");
    const auto plain = reporter.Of("PlainAtomicWrite");
    if (plain.real > 0 && plain.cpu > 0)
      std::printf("key-value store / plain atomic write: %.2fx real time, %.2fx CPU time\n",
                  store.real / plain.real, store.cpu / plain.cpu);
  });
}
