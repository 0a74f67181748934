#include "engine/services/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/services/files/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    _root = fs::temp_directory_path() / ("kv_" + std::to_string(::getpid()) + "_" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_root);
    fs::create_directories(_root);
  }
  void TearDown() override { fs::remove_all(_root); }

  engine::KeyValueStore Open() {
    return engine::KeyValueStore(_root, _clock,
                                 [this](std::string_view message) { _errors.emplace_back(message); });
  }

  static void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  fs::path _root;
  // 2024-03-07 16:05:09 UTC
  engine::WallClock _clock{[] { return engine::WallClockReading{1709827509'000000, 3600}; }};
  std::vector<std::string> _errors;
};

TEST_F(KeyValueStoreTest, KeepsEveryFlushedWriteInANewStoreAndCountsFlushes) {
  {
    auto store = Open();
    store.SetInt("money", 1500);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());  // JSON has no NaN
    store.SetString("data_key", "{\"list\":[5,7]}");
    store.SetString("torn_text", "ab\xE2\x82");  // invalid UTF-8 must not fail the flush
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_FALSE(fs::exists(store.FilePath())) << "Set must not touch the disk";
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_FALSE(fs::exists(store.FilePath())) << "a flush only takes a snapshot";
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(store.WriteCount(), 1);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened.GetInt("money"), 1500);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
  EXPECT_TRUE(std::isnan(reopened.GetFloat("broken")));
  EXPECT_EQ(reopened.GetString("data_key"), "{\"list\":[5,7]}");
  EXPECT_EQ(reopened.GetString("torn_text"), "ab\uFFFD");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.FlushCount(), 0);
  // Absent keys and keys of another kind read the default.
  EXPECT_EQ(reopened.GetInt("absent"), 0);
  EXPECT_EQ(reopened.GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(reopened.GetInt("data_key", -1), -1);
  EXPECT_TRUE(_errors.empty());
}

TEST_F(KeyValueStoreTest, SimulatedCrashDropsWhatIsNotWritten) {
  auto store = Open();
  store.SetInt("FirstOpen", 1);
  store.Flush();
  store.BeginWrite();  // handed to the writer: written before the crash lands
  store.SetInt("money", 99);
  store.SetInt("FirstOpen", 2);
  store.Flush();  // flushed but never handed over: lost, as in a kill before the end of the frame
  store.DeleteAll();
  store.SimulateCrash();
  EXPECT_EQ(store.GetInt("FirstOpen"), 1);
  EXPECT_FALSE(store.HasKey("money"));
  // Dropping a store is an orderly teardown: a flushed snapshot is written whether or not it was
  // handed to the writer yet; a change never flushed is not.
  {
    auto dropped = Open();
    dropped.SetInt("money", 5);
    dropped.Flush();
    dropped.SetInt("money", 8);
  }
  EXPECT_EQ(Open().GetInt("money"), 5);
  {
    auto dropped = Open();
    dropped.SetInt("money", 6);
    dropped.Flush();
    dropped.BeginWrite();
  }
  EXPECT_EQ(Open().GetInt("money"), 6);
}

// The data folder is gone while a snapshot is written: the failure is reported with the file named,
// and the next flush writes the store again even with nothing changed since.
TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndRetriedAtTheNextFlush) {
  auto store = Open();
  store.SetInt("money", 7);
  store.Flush();
  fs::remove_all(_root);
  EXPECT_FALSE(store.WaitForWrites());
  ASSERT_EQ(_errors.size(), 1u);
  EXPECT_NE(_errors[0].find(store.FilePath().string()), std::string::npos) << _errors[0];

  fs::create_directories(_root);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(store.WaitForWrites());
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(Open().GetInt("money"), 7);
  EXPECT_EQ(_errors.size(), 1u);
}

TEST_F(KeyValueStoreTest, CrashBetweenWritingTheTemporaryFileAndRenamingItLeavesTheLastFlushedState) {
  auto store = Open();
  store.SetString("data_key", "flushed");
  store.Flush();
  store.WaitForWrites();
  // What a crash leaves behind: a torn temporary file next to the flushed one.
  WriteFile(engine::AtomicWriteTempPath(store.FilePath()), "{\"data_key\":{\"string\":\"new");
  auto restarted = Open();
  EXPECT_EQ(restarted.GetString("data_key"), "flushed");
  EXPECT_TRUE(_errors.empty());
  // The next flush goes through the temporary file again.
  restarted.SetString("data_key", "next");
  EXPECT_TRUE(restarted.Flush());
  EXPECT_TRUE(restarted.WaitForWrites());
  EXPECT_EQ(Open().GetString("data_key"), "next");
}

TEST_F(KeyValueStoreTest, MovesACorruptFileAsideWithATimeStampAndReportsIt) {
  const fs::path file = _root / "key_values.json";
  const fs::path aside = _root / "key_values.json.corrupt-20240307T160509Z";
  const std::string torn = "{\"money\":{\"int\":15";
  WriteFile(file, torn);

  auto store = Open();
  EXPECT_FALSE(store.HasKey("money"));
  ASSERT_EQ(_errors.size(), 1u);
  EXPECT_NE(_errors[0].find(file.string()), std::string::npos) << _errors[0];
  EXPECT_NE(_errors[0].find(aside.string()), std::string::npos) << _errors[0];
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(ReadFile(aside), torn);

  // A second bad file in the same second gets a name of its own.
  WriteFile(file, "[1,2]");
  Open();
  EXPECT_TRUE(fs::exists(_root / "key_values.json.corrupt-20240307T160509Z-2"));
  EXPECT_EQ(_errors.size(), 2u);
}

// Whatever the JSON library refuses is a malformed file: moved aside, the store empty.
TEST_F(KeyValueStoreTest, AFileTheJsonLibraryRefusesIsMovedAsideWhateverTheFault) {
  const std::string kFiles[] = {
      R"({"volume":{"float":1e999}})", R"({"volume":{"float":-1e999}})",   R"({"money":{"int":1e400}})",
      R"({"volume":{"float":1e39}})",  R"({"money":{"int":15}} trailing)", "\xff\xfe",
      std::string(200, '['),
  };
  const fs::path file = _root / "key_values.json";
  for (const std::string& text : kFiles) {
    SCOPED_TRACE(text);
    fs::remove_all(_root);
    fs::create_directories(_root);
    _errors.clear();
    WriteFile(file, text);
    auto store = Open();
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("moved aside"), std::string::npos) << _errors[0];
  }
}

}  // namespace
