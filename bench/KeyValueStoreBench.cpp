// The main-thread cost of saving a 64 KiB store once a frame (set, flush, hand to the writer)
// against the synchronous atomic write of the same file bytes, and the JSON escape of a long text
// without special characters against a plain copy of it. Prints the ratios last.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/support/RatioReporter.h"
#include "engine/services/files/AtomicFile.h"
#include "engine/services/json/JsonText.h"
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

// 64 KiB of text with nothing to escape.
std::string MakePlainText() {
  std::string text;
  while (text.size() < 64 * 1024) text += "Store 12 sold 40 items for 1500 coins at the third shelf. ";
  return text;
}

fs::path BenchFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void PrintError(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

// One frame's save on the main thread: the write itself runs on the store's writer thread.
void KeyValueStoreFrameFlush(benchmark::State& state) {
  const fs::path root = BenchFolder("kv_store_bench");
  const engine::WallClock clock;
  {
    engine::KeyValueStore store(root, clock, PrintError);
    std::string record = MakeRecord();
    for (auto _ : state) {
      record[2] = record[2] == 'U' ? 'V' : 'U';  // a changed value, so every flush takes a snapshot
      store.SetString("data_key", record);
      benchmark::DoNotOptimize(store.Flush());
      store.BeginWrite();
    }
    store.WaitForWrites();
    state.counters["writes"] = store.WriteCount();
  }
  fs::remove_all(root);
}

// The same file bytes written the way a flush did before the writer thread: at once, atomically.
void SynchronousAtomicWrite(benchmark::State& state) {
  const fs::path root = BenchFolder("sync_write_bench");
  const fs::path path = root / "key_values.json";
  auto file = nlohmann::ordered_json::object();
  file["data_key"]["string"] = MakeRecord();
  const std::string bytes = engine::DumpCompactJson(file);
  std::string error;
  for (auto _ : state) {
    if (!engine::WriteFileAtomically(path, bytes, error)) state.SkipWithError(error.c_str());
  }
  fs::remove_all(root);
}

void JsonEscapeOfAPlainText(benchmark::State& state) {
  const nlohmann::ordered_json text = MakePlainText();
  for (auto _ : state) benchmark::DoNotOptimize(engine::DumpCompactJson(text));
}

void PlainCopyOfTheText(benchmark::State& state) {
  const std::string text = MakePlainText();
  for (auto _ : state) {
    std::string out;
    out += '"';
    out += text;
    out += '"';
    benchmark::DoNotOptimize(out);
  }
}

BENCHMARK(KeyValueStoreFrameFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(SynchronousAtomicWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonEscapeOfAPlainText)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainCopyOfTheText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    // Goal: under 0.1.
    reporter.PrintRatio("frame flush / synchronous atomic write", "KeyValueStoreFrameFlush",
                        "SynchronousAtomicWrite");
    reporter.PrintRatio("JSON escape of a plain text / plain copy", "JsonEscapeOfAPlainText",
                        "PlainCopyOfTheText");
  });
}
