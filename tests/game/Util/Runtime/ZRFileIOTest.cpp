/*
 * Runs ZRFileIO against real files and reads the results back from disk and from the captured log.
 * Each test starts from a fresh folder of three text files plus one nested two levels down, and
 * the folder is removed when the test ends.
 */
#include "game/Util/Runtime/ZRFileIO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/game/support/FrameTest.h"

namespace Kestrolane::Utils {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::UnorderedElementsAre;

class ZRFileIOTest : public Kestrolane::testing::FrameTest {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. Removing
  // the folder first clears what an aborted run with the same id left.
  ZRFileIOTest() : folder(fs::temp_directory_path() / ("zr-file-io-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder / "sub" / "deeper");
    for (const char* name : {"a.txt", "b.txt", "c.txt", "sub/deeper/d.txt"})
      std::ofstream(folder / name) << name;
  }
  ~ZRFileIOTest() override { fs::remove_all(folder); }

  // Lists one level only, so a surviving "sub" would show up as an extra name.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder;
};

TEST_F(ZRFileIOTest, SavedTextReadsBackAndAMissingFileReadsAsNothing) {
  const std::string path = (folder / "save.json").string();
  EXPECT_TRUE(ZRFileIO::SaveFileToPath(path, "{\"coins\": 5}"));
  // The second save must replace the first text, not append to it.
  EXPECT_TRUE(ZRFileIO::SaveFileToPath(path, "{\"coins\": 6}"));
  EXPECT_EQ(ZRFileIO::LoadFileDataFromPath(path), "{\"coins\": 6}");
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("file saved at " + path));
  EXPECT_EQ(ZRFileIO::LoadFileDataFromPath((folder / "none.json").string()), std::nullopt);

  // A path under a file cannot be written; the error names it.
  const std::string bad = (folder / "a.txt" / "x.json").string();
  EXPECT_FALSE(ZRFileIO::SaveFileToPath(bad, "x"));
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error)[0],
              ::testing::StartsWith("Can not write: " + bad + "\n"));
}

TEST_F(ZRFileIOTest, CleaningKeepsTheExceptedFilesAndRemovesEverySubFolder) {
  ZRFileIO::CleanFolder(folder.string(), {"a.txt", "b.txt"});
  EXPECT_THAT(Left(), UnorderedElementsAre("a.txt", "b.txt"));
  // With no exceptions the files go too, but the folder itself must remain: iterating a missing
  // one would throw.
  ZRFileIO::CleanFolder(folder.string());
  EXPECT_TRUE(Left().empty());
}

}  // namespace
}  // namespace Kestrolane::Utils
