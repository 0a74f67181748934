/*
 * Checks the services a Runtime owns: stored preferences, files, the log, application facts, the
 * wall clock and the random stream. Tests of persistence build several runtimes or stores over one
 * folder and compare what the later one reads with what the earlier one wrote. Scopes matter,
 * because a block's end destroys its runtime before the next one opens the same data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Runtime;
using engine::RuntimeOptions;

// Gives each test a folder named after it, so the tests do not share files. The folder is also
// removed before use, since a run that was cut short may have left one behind.
class RuntimeServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataPath =
        std::filesystem::temp_directory_path() /
        ("runtime-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataPath);
    std::filesystem::create_directories(dataPath);
  }
  void TearDown() override { std::filesystem::remove_all(dataPath); }

  // Two runtimes made from these options in one test see the same stored data, as two launches of
  // an application would.
  RuntimeOptions Options() const {
    RuntimeOptions options;
    options.dataPath = dataPath;
    return options;
  }

  std::filesystem::path dataPath;
};

TEST_F(RuntimeServicesTest, AQuitThroughTheApplicationPersistsUnflushedWritesAndACrashDoesNot) {
  {
    Runtime runtime(Options());
    runtime.Preferences().SetInt("money", 120);
    runtime.App().Quit();
    EXPECT_TRUE(runtime.App().QuitRequested());
  }
  {
    Runtime runtime(Options());
    EXPECT_EQ(runtime.Preferences().GetInt("money"), 120);
    runtime.Preferences().SetInt("money", 500);  // torn down without a quit: lost, as in a crash
  }
  Runtime runtime(Options());
  EXPECT_EQ(runtime.Preferences().GetInt("money"), 120);
}

// Money counting up flushes several times a frame: one write after the frame's last step holds the
// frame's last state, and a crash before the frame ends loses the frame's flushes.
TEST_F(RuntimeServicesTest, TheFramesFlushesBecomeOneWriteAfterItsLastStep) {
  Runtime runtime(Options());
  engine::KeyValueStore& store = runtime.Preferences();
  for (int money = 1; money <= 5; ++money) {
    store.SetInt("money", money);
    store.Flush();
  }
  // The flushes so far have only been gathered for the end of the frame, and no Step has run, so
  // dropping the unwritten state leaves no "money" at all.
  store.SimulateCrash();
  EXPECT_FALSE(store.HasKey("money"));

  for (int money = 1; money <= 5; ++money) {
    store.SetInt("money", money);
    // A second key that changes with the first shows that the single write holds a matching pair:
    // 5 and 100 - 5 = 95.
    store.SetInt("pad_remain", 100 - money);
    store.Flush();
  }
  runtime.Step();
  store.SimulateCrash();
  EXPECT_EQ(store.GetInt("money"), 5);
  EXPECT_EQ(store.GetInt("pad_remain"), 95);
  EXPECT_EQ(store.WriteCount(), 1);
  // The five flushes before the simulated crash count too, so ten flushes stand against one write.
  EXPECT_EQ(store.FlushCount(), 10);
}

// Quit, pause and going to the background write what is flushed at once, without another frame; a
// quit flushes first.
TEST_F(RuntimeServicesTest, QuitPauseAndBackgroundWriteAtOnce) {
  // The flushes field says whether the notice also saves values set after the last Flush.
  struct Case {
    const char* name;
    void (*send)(Runtime&);
    bool flushes;
  };
  const Case cases[] = {
      {"quit", [](Runtime& r) { r.Quit(); }, true},
      {"pause", [](Runtime& r) { r.SendPause(true); }, false},
      {"background", [](Runtime& r) { r.SendToBackground(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the next case would load the values the previous one wrote and could pass on
    // them.
    std::filesystem::remove(dataPath / "key_values.json");
    Runtime runtime(Options());
    runtime.Preferences().SetInt("money", 1);
    runtime.Preferences().Flush();
    // Set after the Flush, so it reaches the file only if the notice itself flushes.
    runtime.Preferences().SetInt("gems", 2);
    c.send(runtime);
    // A second store reads what is on disk while the runtime is still alive, so nothing written
    // during its destruction can help the result.
    engine::KeyValueStore reader(dataPath, runtime.Clock(), {});
    EXPECT_EQ(reader.GetInt("money"), 1);
    EXPECT_EQ(reader.HasKey("gems"), c.flushes);
  }
}

TEST_F(RuntimeServicesTest, ServiceErrorsReachTheLogAtErrorLevel) {
  Runtime runtime(Options());
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  EXPECT_FALSE(runtime.GetFiles().ReadText(dataPath / "missing.txt").has_value());
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.Entries()[0].message.find("missing.txt"), std::string::npos);
  runtime.GetLog().RemoveSink(log);
}

TEST_F(RuntimeServicesTest, FilesReadBytesBackAsWritten) {
  Runtime runtime(Options());
  // Zero, 255, line feed and carriage return are the bytes that string handling or text-mode files
  // would be likely to change.
  const std::vector<uint8_t> bytes{0, 255, 10, 13};
  ASSERT_TRUE(runtime.GetFiles().WriteBytes(dataPath / "bytes.bin", bytes));
  EXPECT_EQ(runtime.GetFiles().ReadBytes(dataPath / "bytes.bin"), bytes);
}

TEST_F(RuntimeServicesTest, AStoreFileWithANumberOutOfRangeIsMovedAsideAndTheRuntimeStartsEmpty) {
  // 1e999 is beyond the largest double, about 1.8e308. The valid "money" entry is given up with
  // it, since the file is rejected as a whole.
  const std::string bad = R"({"money":{"int":5},"volume":{"float":1e999}})";
  std::ofstream(dataPath / "key_values.json", std::ios::binary) << bad;
  Runtime runtime(Options());
  EXPECT_FALSE(runtime.Preferences().HasKey("money"));
  EXPECT_FALSE(std::filesystem::exists(dataPath / "key_values.json"));
  int asideFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataPath)) {
    // The rest of the name is not known here, so files are matched by prefix and counted.
    if (!entry.path().filename().string().starts_with("key_values.json.corrupt-")) continue;
    ++asideFiles;
    std::ifstream aside(entry.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bad);
  }
  EXPECT_EQ(asideFiles, 1);
}

TEST_F(RuntimeServicesTest, MovingAFileAsideKeepsItsBytesAndNeverOverwritesAnEarlierOne) {
  Runtime runtime(Options());
  const engine::Files& files = runtime.GetFiles();
  const auto when = *engine::DateTime::FromCivil(2024, 3, 7, 16, 5, 9);
  const std::filesystem::path file = dataPath / "record";
  ASSERT_TRUE(files.WriteText(file, "first"));
  // Occupies the "-2" name in advance. The first move takes the plain timestamped name, and the
  // second, made for the same moment, must skip both and end in "-3".
  ASSERT_TRUE(files.WriteText(dataPath / "record.corrupt-20240307T160509Z-2", "older"));

  ASSERT_EQ(files.MoveAside(file, when), dataPath / "record.corrupt-20240307T160509Z");
  ASSERT_TRUE(files.WriteText(file, "second"));
  ASSERT_EQ(files.MoveAside(file, when), dataPath / "record.corrupt-20240307T160509Z-3");

  EXPECT_FALSE(files.Exists(file));
  EXPECT_EQ(files.ReadText(dataPath / "record.corrupt-20240307T160509Z"), "first");
  EXPECT_EQ(files.ReadText(dataPath / "record.corrupt-20240307T160509Z-2"), "older");
  EXPECT_EQ(files.ReadText(dataPath / "record.corrupt-20240307T160509Z-3"), "second");
}

TEST_F(RuntimeServicesTest, AFileThatCannotBeMovedAsideIsReportedAndStays) {
  Runtime runtime(Options());
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  // Failure comes back as an empty optional together with one logged error that names the file,
  // not as an exception.
  EXPECT_FALSE(runtime.GetFiles().MoveAside(dataPath / "absent", engine::DateTime()).has_value());
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("absent"), std::string::npos);
  runtime.GetLog().RemoveSink(log);
}

TEST(RuntimeFacts, ThePlatformIsAndroidUnlessTheRuntimeIsMadeForAnother) {
  {
    Runtime runtime;
    EXPECT_EQ(runtime.App().Platform(), "Android");
  }
  RuntimeOptions options;
  options.application.Platform = "IPhonePlayer";
  Runtime runtime(options);
  EXPECT_EQ(runtime.App().Platform(), "IPhonePlayer");
}

TEST(RuntimeDefaults, DataLivesInATemporaryFolderRemovedWithTheRuntimeAndTheWallClockIsVirtual) {
  // Declared outside the block so that the folder can still be looked for once its runtime is
  // gone.
  std::filesystem::path path;
  {
    Runtime runtime;
    path = runtime.GetFiles().PersistentDataPath();
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), RuntimeOptions::kVirtualEpochUtcSeconds);
    // The virtual clock follows the engine's real time, so 90 s pass at once without any waiting.
    runtime.GetTime().AdvanceRealTime(90.0);
    EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), RuntimeOptions::kVirtualEpochUtcSeconds + 90);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RuntimeDefaults, TheVirtualWallClockStartsWhereTheOptionsSay) {
  RuntimeOptions options;
  options.virtualWallClockStartUtcSeconds = 1800000000;
  Runtime runtime(options);
  EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), 1800000000);
  runtime.GetTime().AdvanceRealTime(3725.0);
  EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), 1800000000 + 3725);
}

TEST(RuntimeDefaults, TheSameSeedGivesTheSameRandomStreamAndGuidsDoNotMoveIt) {
  RuntimeOptions options;
  options.randomSeed = 42;
  int first, second;
  {
    Runtime runtime(options);
    first = runtime.Random().Range(0, 1000000);
  }
  {
    Runtime runtime(options);
    // If GUIDs drew from the seeded stream, this call would shift it and the next number would
    // very likely differ from the first runtime's.
    runtime.Guids().NewGuid();
    second = runtime.Random().Range(0, 1000000);
  }
  EXPECT_EQ(first, second);
}

}  // namespace
