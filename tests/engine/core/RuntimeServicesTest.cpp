#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Runtime;
using engine::RuntimeOptions;

class RuntimeServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataPath = std::filesystem::temp_directory_path() /
               ("runtime-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataPath);
    std::filesystem::create_directories(dataPath);
  }
  void TearDown() override { std::filesystem::remove_all(dataPath); }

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

TEST_F(RuntimeServicesTest, MovingAFileAsideKeepsItsBytesAndNeverOverwritesAnEarlierOne) {
  Runtime runtime(Options());
  const engine::Files& files = runtime.GetFiles();
  const auto when = *engine::DateTime::FromCivil(2024, 3, 7, 16, 5, 9);
  const std::filesystem::path file = dataPath / "record";
  ASSERT_TRUE(files.WriteText(file, "first"));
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
  std::filesystem::path path;
  {
    Runtime runtime;
    path = runtime.GetFiles().PersistentDataPath();
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), RuntimeOptions::kVirtualEpochUtcSeconds);
    runtime.GetTime().AdvanceRealTime(90.0);
    EXPECT_EQ(runtime.Clock().UtcUnixSeconds(), RuntimeOptions::kVirtualEpochUtcSeconds + 90);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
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
    runtime.Guids().NewGuid();
    second = runtime.Random().Range(0, 1000000);
  }
  EXPECT_EQ(first, second);
}

}  // namespace
