/*
 * Checks that an integer list asset counts its changes, saves as a JSON record under its own id
 * with one flush, loads back after a restart, and answers lookups by value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/StoreV2/ScriptableListInt.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;

class ScriptableListIntTest : public testing::GameTest {
 protected:
  ScriptableListInt& List() {
    return sharedvars::SharedAssets::Current().Create<ScriptableListInt>("Rewards", "rewards-id");
  }
};

TEST_F(ScriptableListIntTest, AListSavesAsItsRecordWithAFlushAndLoadsBack) {
  ScriptableListInt& list = List();
  int changes = 0;
  list.OnListChanged += [&] { ++changes; };
  list.InitDefaultValue({5});
  list.AddListValue(7);
  EXPECT_EQ(changes, 2);

  const int before = Store().FlushCount();
  list.Save();
  EXPECT_EQ(Store().GetString("rewards-id"), R"({"list":[5,7]})");
  EXPECT_EQ(Store().FlushCount(), before + 1);

  Restart();
  ScriptableListInt& loaded = List();
  loaded.Load();
  EXPECT_THAT(loaded.Value().list, ElementsAre(5, 7));

  // The part that is not a number is dropped without failing the parse, and the result replaces
  // the loaded 5 and 7 instead of extending them.
  EXPECT_TRUE(loaded.ParseDataFromString("3,x,4"));
  EXPECT_THAT(loaded.Value().list, ElementsAre(3, 4));
}

// The match is strictly greater and the first of equals wins: in {5, 20, 15, 15}, 10 gives 2 (the
// first 15) and 15 gives 1 (the 20). With nothing greater, as for 30, the last index 3 comes back.
TEST_F(ScriptableListIntTest, GetIndexByValueFindsTheSmallestGreaterElement) {
  struct Case {
    std::vector<int32_t> list;
    int32_t value;
    int32_t index;
  };
  ScriptableListInt& list = List();
  for (const Case& c : {Case{{5, 20, 15, 15}, 10, 2}, Case{{5, 20, 15, 15}, 30, 3},
                        Case{{5, 20, 15, 15}, 4, 0}, Case{{5, 20, 15, 15}, 15, 1}, Case{{}, 10, -1}}) {
    list.InitDefaultValue(c.list);
    EXPECT_EQ(list.GetIndexByValue(c.value), c.index) << "value " << c.value;
  }
}

}  // namespace
}  // namespace Kestrolane
