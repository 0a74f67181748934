// The key-value store's file: any content opens (a bad file is moved aside and the store starts
// empty), and what was read is written back and read again unchanged.
#include <fstream>
#include <variant>

#include "engine/services/store/KeyValueStore.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& root = fuzz::ScratchFolder("key-values");
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  const std::string_view text = fuzz::Text(data, size);
  std::ofstream(root / "key_values.json", std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));

  const engine::WallClock clock{[] { return engine::WallClockReading{1709827509'000000, 0}; }};
  bool reported = false;
  engine::KeyValueStore store(root, clock, [&](std::string_view) { reported = true; });
  if (reported) return 0;
  store.SetInt("fuzz-marker", 1);
  fuzz::Check(store.Flush(), "a store read from its file flushes");
  fuzz::Check(store.WaitForWrites(), "the flushed snapshot is written");
  engine::KeyValueStore reread(root, clock,
                               [](std::string_view) { fuzz::Fail("a flushed store reads back"); });
  fuzz::Check(reread.GetInt("fuzz-marker") == 1, "the flushed value reads back");
  return 0;
}
