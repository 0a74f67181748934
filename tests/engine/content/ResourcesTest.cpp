/*
 * Checks how assets are found by type and path, shared while cached and read again after a
 * release, and then how component types are registered. Tests rewrite a file between two loads, so
 * that the value they get tells a cached asset from a fresh one. Releasing takes an asset out of
 * the cache, while whoever holds a pointer keeps the object. The registry tests rely on the
 * fixture having registered Stock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/world/audio/AudioClip.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct ShopSettings {
  int32_t Coins = 0;
  std::string Title;
  bool Music = true;

  // The strings are the keys in the JSON file, and v gets each member by reference so that a
  // loader can fill it. The member's type decides what the file may hold: Music, a bool, refuses
  // "yes".
  template <class V>
  void VisitFields(V& v) {
    v("Coins", Coins);
    v("Title", Title);
    v("Music", Music);
  }
};

class ResourcesByPath : public testing::ContentTest {};

TEST_F(ResourcesByPath, EachAssetTypeLoadsFromItsFileOnceAndAMissingOneIsNone) {
  // The type picks the file's ending: .txt for a TextAsset, .clip.json for an AudioClip and .json
  // for a plain record. Load is given the path without it.
  Write("text/statics/versions.txt", "items_3\n");
  Write("Settings.json", R"({"Coins": 25, "Title": "Corner"})");
  Write("audio/Coin.clip.json", R"({"name": "Coin", "length": 0.4})");

  const auto versions = Resources::Load<TextAsset>("text/statics/versions");
  ASSERT_TRUE(versions);
  EXPECT_EQ(versions->Text(), "items_3\n");
  // Compares pointers: the second load must give the same object, not an equal copy.
  EXPECT_EQ(Resources::Load<TextAsset>("text/statics/versions"), versions);

  const auto settings = Resources::Load<ShopSettings>("Settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Coins, 25);
  EXPECT_EQ(settings->Title, "Corner");
  EXPECT_TRUE(settings->Music);  // left out: the default

  const auto clip = Resources::Load<AudioClip>("audio/Coin");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Coin");
  EXPECT_FLOAT_EQ(clip->length, 0.4f);

  EXPECT_EQ(Resources::Load<TextAsset>("text/statics/items_4"), nullptr);
  EXPECT_EQ(Resources::Load<ShopSettings>("audio"), nullptr);  // a folder is no asset
  // A missing asset is just null and logs nothing, unlike a malformed one.
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(ResourcesByPath, AMalformedRecordIsRefusedNamingTheFileAndTheField) {
  Write("Settings.json", R"({"Coins": 25, "Music": "yes"})");
  // Coins is valid here, but one bad field refuses the whole record; no half-filled settings come
  // back.
  EXPECT_EQ(Resources::Load<ShopSettings>("Settings"), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr("Settings.json: field 'Music': expected true or false, got \"yes\"")));
}

TEST_F(ResourcesByPath, ReleasingUnreferencedAssetsIsCountedAndKeepsWhatIsHeld) {
  Write("Settings.json", R"({"Coins": 1})");
  Write("text/note.txt", "kept");
  const auto held = Resources::Load<TextAsset>("text/note");
  // A weak handle, not an address: a freed asset's address may be handed out again.
  const std::weak_ptr<const ShopSettings> first = Resources::Load<ShopSettings>("Settings");
  // Loading does not count as a release, so the counter starts from zero.
  EXPECT_EQ(Resources::Current().UnloadUnusedCalls(), 0);

  Write("Settings.json", R"({"Coins": 2})");
  // The returned pointer is a temporary that dies with this statement, so afterwards nothing but
  // the cache keeps the settings alive.
  EXPECT_EQ(Resources::Load<ShopSettings>("Settings")->Coins, 1);  // cached until released
  // The second call finds nothing new to release but is counted all the same.
  Resources::UnloadUnusedAssets();
  Resources::UnloadUnusedAssets();

  EXPECT_EQ(Resources::Current().UnloadUnusedCalls(), 2);
  EXPECT_TRUE(first.expired()) << "the unreferenced asset was released";
  // The note survived both calls because held still points to it.
  EXPECT_EQ(Resources::Load<TextAsset>("text/note"), held);
  const auto reread = Resources::Load<ShopSettings>("Settings");
  EXPECT_EQ(reread->Coins, 2);
}

TEST_F(ResourcesByPath, UnloadDropsOneCachedAssetAndIsCounted) {
  Write("Settings.json", R"({"Coins": 1})");
  const auto first = Resources::Load<ShopSettings>("Settings");
  Write("Settings.json", R"({"Coins": 2})");
  // The first call drops the cached entry and the second finds none, yet both are counted. The
  // pointer stays valid for both because first owns the object.
  EXPECT_TRUE(Resources::Unload(first.get()));
  EXPECT_FALSE(Resources::Unload(first.get()));
  EXPECT_EQ(Resources::Current().UnloadCalls(), 2);
  EXPECT_EQ(Resources::Load<ShopSettings>("Settings")->Coins, 2);
  EXPECT_EQ(first->Coins, 1);  // a holder keeps its copy
}

// A second component type, needed to try for a name that Stock already has.
class Till : public Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}
};

class ComponentRegistry : public testing::ContentTest {};

TEST_F(ComponentRegistry, ATypeIsRegisteredOnceUnderOneName) {
  EXPECT_TRUE(ComponentTypes::Register<testing::Stock>("Stock"));  // again, the same: a no-op
  EXPECT_FALSE(ComponentTypes::Register<testing::Stock>("Shelf"));
  EXPECT_FALSE(ComponentTypes::Register<Till>("Stock"));
  // A refused registration must not leave its name behind.
  EXPECT_EQ(ComponentTypes::Current().Find("Shelf"), nullptr);
  EXPECT_EQ(ComponentTypes::Current().Find("Stock")->name, "Stock");
  // ElementsAre wants exactly these two messages in this order, so the repeated registration of
  // Stock must have logged nothing.
  EXPECT_THAT(log.Messages(LogLevel::Error),
              ElementsAre(HasSubstr("Component type 'Shelf' refused: its type is registered as 'Stock'"),
                          HasSubstr("Component type 'Stock' refused: the name is taken by another type")));
}

}  // namespace
}  // namespace engine
