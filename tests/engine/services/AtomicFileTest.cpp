/*
 * Checks on real files and links that an atomic write either replaces its target whole or leaves
 * the old content in place. Each test gets a fresh folder in which "data" holds the file and
 * "outside" stands for places the write must not reach. The tests ask AtomicWriteTempPath for the
 * temporary name, put an obstacle there, call WriteFileAtomically and then inspect what is on
 * disk.
 */
#include "engine/services/files/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. The folder is removed before use
    // because a run that was killed never reaches TearDown.
    _root = fs::temp_directory_path() / ("atomic_" + std::to_string(::getpid()) + "_" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_root);
    fs::create_directories(_root / "data");
    fs::create_directories(_root / "outside");
  }
  void TearDown() override { fs::remove_all(_root); }

  static void WriteFile(const fs::path& path, std::string_view text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  fs::path _root;
};

// What may sit at the temporary name: a crash's leftover, or a link planted to redirect the write
// to a file outside the data folder, or to a name that does not exist yet.
TEST_F(AtomicFileTest, WhateverIsAtTheTemporaryNameIsReplacedNeverFollowed) {
  const fs::path file = _root / "data" / "key_values.json";
  const fs::path target = _root / "outside" / "victim.txt";
  const fs::path absent = _root / "outside" / "created.txt";
  for (int planted = 0; planted < 3; ++planted) {
    SCOPED_TRACE(planted);
    const fs::path temp = engine::AtomicWriteTempPath(file);
    // Creating a link fails if the name is taken, so it is cleared first; removing a link leaves
    // the file it points to alone.
    fs::remove(temp);
    WriteFile(target, "keep me");
    if (planted == 0) WriteFile(temp, "{\"torn");
    if (planted == 1) fs::create_symlink(target, temp);
    // A plain open for writing through a dangling link would create the missing file, which the
    // last check of the loop would catch.
    if (planted == 2) fs::create_symlink(absent, temp);

    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{\"fresh\":1}", error)) << error;
    EXPECT_EQ(ReadFile(file), "{\"fresh\":1}");
    EXPECT_FALSE(fs::is_symlink(file));
    // symlink_status looks at the name itself. Following the link instead would report a leftover
    // dangling link as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    EXPECT_EQ(ReadFile(target), "keep me");
    EXPECT_FALSE(fs::exists(absent));
  }
}

TEST_F(AtomicFileTest, ATemporaryNameThatCannotBeClearedFailsWithTheOldContentKept) {
  const fs::path file = _root / "data" / "key_values.json";
  WriteFile(file, "old");
  // A directory with something in it resists a simple remove, which forces the failure before the
  // target is touched.
  fs::create_directories(engine::AtomicWriteTempPath(file) / "inner");
  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically(file, "new", error));
  EXPECT_NE(error.find(engine::AtomicWriteTempPath(file).string()), std::string::npos) << error;
  EXPECT_EQ(ReadFile(file), "old");
}

}  // namespace
