/*
 * Checks the file store and the catalogue built on it against the real file system. KFileIO
 * resolves relative paths under its own roots, creates folders as needed and refuses paths that
 * leave the store; KFileCatalog keeps a list of hashes and local paths in a JSON file there.
 * Expected files are looked up with std::filesystem and not through the store alone, and catalogue
 * saves need a Pass() or the destructor before they show on disk.
 */
#include "CoreLib/Runtime/Core/KFileIO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CoreLib/Runtime/Core/KFileCatalog.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

class KFileIOTest : public testing::FramePumpTest {
 protected:
  fs::path Data(const std::string& relative = {}) { return fs::path(KFileIO::dataPath()) / relative; }
  // Reads the bytes straight from disk, so that a fault in the store cannot hide behind its own
  // read function. A missing file gives an empty string.
  static std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(KFileIOTest, RootsAreTheApplicationFoldersJoinedWithKFileIOAndLogged) {
  EXPECT_EQ(fs::path(KFileIO::dataPath()), runtime.GetFiles().PersistentDataPath() / "KFileIO");
  EXPECT_EQ(fs::path(KFileIO::cachePath()), runtime.GetFiles().TemporaryCachePath() / "KFileIO");
  EXPECT_EQ(fs::path(*KFileIO::GetPersistentPath("x", false)), Data("x"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Info),
              Contains("KFileIO init!\ndataPath\t: " + KFileIO::dataPath() +
                       "\ncachePath \t: " + KFileIO::cachePath()));
}

TEST_F(KFileIOTest, FoldersAreMadeForReadsAndRemovedWhole) {
  // Even a failed read creates the folders above the file, though not the file itself.
  EXPECT_FALSE(KFileIO::ReadText("new/folder/file.txt", false));
  EXPECT_TRUE(fs::is_directory(Data("new/folder")));
  EXPECT_FALSE(KFileIO::ReadText("a.b/c", false));  // a dot anywhere names a file
  EXPECT_TRUE(fs::is_directory(Data("a.b")));
  EXPECT_FALSE(fs::exists(Data("a.b/c")));

  ASSERT_TRUE(KFileIO::WriteText("new/folder/file.txt", "text", false));
  // The zero in the middle shows that the data is handled by length and not as text ending at the
  // first zero.
  ASSERT_TRUE(KFileIO::WriteBytes("new/b.bin", std::vector<uint8_t>{1, 2, 0, 3}, true));
  EXPECT_EQ(KFileIO::ReadText("new/folder/file.txt", false), "text");
  EXPECT_EQ(KFileIO::ReadBytes("new/b.bin", true), (std::vector<uint8_t>{1, 2, 0, 3}));
  EXPECT_TRUE(KFileIO::EmptyFolder("new", false));
  EXPECT_FALSE(fs::exists(Data("new")));
  // Removing what does not exist counts as success, here for a folder and below for a file.
  EXPECT_TRUE(KFileIO::EmptyFolder("never made", false));
  EXPECT_TRUE(KFileIO::DeleteFile("new/b.bin", true));
  EXPECT_TRUE(KFileIO::DeleteFile("new/b.bin", true));  // gone already
}

TEST_F(KFileIOTest, PathsOutsideTheStoreTouchNothing) {
  // The data root is the KFileIO folder inside this one, so "../x" points exactly here.
  // "a/../../x" comes to the same place once a/.. cancels out, and the absolute path names it
  // directly.
  const fs::path outside = runtime.GetFiles().PersistentDataPath() / "x";
  for (const std::string& path : {std::string("../x"), std::string("a/../../x"), outside.string()}) {
    SCOPED_TRACE(path);
    log.Clear();
    EXPECT_FALSE(KFileIO::WriteText(path, "escaped", false));
    EXPECT_FALSE(KFileIO::ReadText(path, false));
    EXPECT_FALSE(KFileIO::DeleteFile(path, false));
    EXPECT_FALSE(KFileIO::EmptyFolder(path, false));
    EXPECT_THAT(Warnings(), Contains("Path outside the file store: " + path));
  }
  EXPECT_FALSE(fs::exists(outside));
  // Dots alone are no reason to refuse: this path stays inside the store and is reduced to "b".
  EXPECT_EQ(KFileIO::GetPath("a/../b", false, false), Data("b").string());
}

TEST_F(KFileIOTest, ImagesAreSavedByTheirExtension) {
  engine::Texture2D image(2, 1);
  image.SetPixels(std::vector<engine::ui::Color>{{1, 0, 0, 1}, {0, 0, 1, 1}});
  // The extension is matched without regard to case. The list is otherwise strict: .jpg is saved,
  // while .jpeg is refused with a warning.
  EXPECT_TRUE(KFileIO::SaveImage("UP.PNG", image, false));
  EXPECT_TRUE(KFileIO::SaveImage("photo.jpg", image, false));
  EXPECT_FALSE(KFileIO::SaveImage("photo.jpeg", image, false));
  EXPECT_THAT(Warnings(), Contains("Unsupported save texture to .jpeg!"));
  // The last argument gives up access to the pixels, as the IsReadable() check below shows.
  const auto loaded = KFileIO::LoadImage("UP.PNG", false, true);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 2);
  EXPECT_FALSE(loaded->IsReadable());
  EXPECT_TRUE(KFileIO::LoadImage("photo.jpg", false, false));
  ASSERT_TRUE(KFileIO::WriteText("junk.png", "not an image", false));
  // Data that cannot be decoded gives an empty result, just like a missing file.
  EXPECT_FALSE(KFileIO::LoadImage("junk.png", false, false));
  EXPECT_FALSE(KFileIO::LoadImage("missing.png", false, false));
}

TEST_F(KFileIOTest, ACatalogueWritesOnceOnTheNextPass) {
  KFileCatalog catalog("catalog.json", false);
  EXPECT_TRUE(catalog.Add("k1", "one.bin"));
  EXPECT_TRUE(catalog.Add("k2", "two.bin"));
  EXPECT_FALSE(catalog.Add("k1", "again.bin"));
  EXPECT_FALSE(catalog.Add(" ", "blank.bin"));
  // Add changes the entries in memory and leaves the save for the next pass, so that two additions
  // end in one write. A repeated hash and a blank one are refused.
  EXPECT_FALSE(fs::exists(Data("catalog.json")));
  Pass();
  EXPECT_EQ(ReadFile(Data("catalog.json")),
            R"({"_entries":[{"hash":"k1","localPath":"one.bin"},{"hash":"k2","localPath":"two.bin"}]})");
  EXPECT_THAT(Warnings(), Contains("Hash existed: k1"));
  EXPECT_EQ(catalog.GetLocalPath("k1"), "one.bin");
  EXPECT_TRUE(catalog.Remove("k1"));
  EXPECT_FALSE(catalog.Remove("k1"));
  {
    KFileCatalog pending("catalog.json", true);
    // No Pass() follows inside this block, so the k3 found on disk afterwards must come from the
    // destructor.
    EXPECT_TRUE(pending.Add("k3", "three.bin"));
  }  // destroyed with its save pending: written now
  EXPECT_THAT(ReadFile(Data("catalog.json")), HasSubstr("k3"));
}

TEST_F(KFileIOTest, AHandEditedCatalogueKeepsTheFirstOfAHashAndABrokenOneIsMovedAside) {
  ASSERT_TRUE(KFileIO::WriteText(
      "dup.json",
      R"({"_entries":[{"hash":"h","localPath":"first"},{"hash":"h","localPath":"second"}],"x":1})", false));
  KFileCatalog duplicated("dup.json", true);
  EXPECT_EQ(duplicated.GetLocalPath("h"), "first");
  EXPECT_EQ(duplicated.Entries().size(), 1u);
  EXPECT_THAT(Warnings(), Contains("Hash existed: h"));

  ASSERT_TRUE(KFileIO::WriteText("broken.json", "{not json", false));
  // Loading has to start empty without destroying the unreadable text: the file is renamed, and
  // its content stays available for recovery.
  KFileCatalog broken("broken.json", true);
  EXPECT_TRUE(broken.Entries().empty());
  EXPECT_FALSE(fs::exists(Data("broken.json")));
  bool keptAside = false;
  // The rest of the new name is not fixed, so the folder is searched for the known prefix, and the
  // content is compared to make sure nothing was lost.
  for (const auto& file : fs::directory_iterator(Data())) {
    keptAside |= file.path().filename().string().starts_with("broken.json.corrupt-") &&
                 ReadFile(file.path()) == "{not json";
  }
  EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace vn::corelib
