/*
 * Checks how shared values are stored as text under their ids, read back, and kept across a
 * restart. Plain variables are saved and loaded by explicit calls, while one given the Currency
 * persistence loads itself at first use and saves when its value changes. PersistenceTest works on
 * the fixture's runtime and store. The crash tests instead run two runtimes in turn on one
 * temporary folder, stepping after a flush because the write happens at the end of the frame.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableListInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/support/RuntimeTest.h"

namespace sharedvars {
namespace {

class PersistenceTest : public engine::testing::RuntimeTest {
 protected:
  engine::KeyValueStore& store = runtime.Preferences();
  SharedAssets& assets = SharedAssets::Current();
};

TEST_F(PersistenceTest, AListIsSavedAsJsonUnderItsIdAndFlushed) {
  auto& rewards = assets.Create<ScriptableListInt>("rewards", "id-rewards", ListInt{{5, 7}});
  const int flushes = store.FlushCount();

  rewards.Save();

  EXPECT_EQ(store.GetString("id-rewards"), R"({"list":[5,7]})");
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  // Replaces the value in memory, so that the load has something to restore.
  rewards.SetValue(ListInt{{1}});
  rewards.Load();
  EXPECT_EQ(rewards.Value().list, (std::vector<int32_t>{5, 7}));
}

TEST_F(PersistenceTest, TextAndFloatListsKeepTheirJsonForms) {
  auto& names = assets.Create<ScriptableListString>("names", "id-names", ListString{{"a"}});
  auto& weights = assets.Create<ScriptableListFloat>("weights", "id-weights", ListFloat{{0.1f, 2.0f}});

  names.Save();
  weights.Save();

  EXPECT_EQ(store.GetString("id-names"), R"({"list":["a"]})");
  // 0.1f must be written as the short 0.1, not as the longer digits it has when widened to double,
  // and 2.0f loses its point.
  EXPECT_EQ(store.GetString("id-weights"), R"({"list":[0.1,2]})");
}

TEST_F(PersistenceTest, LoadKeepsTheValueWhenNothingOrNothingValidIsSaved) {
  auto& rewards = assets.Create<ScriptableListInt>("rewards", "id-rewards", ListInt{{3}});
  auto& gems = assets.Create<ScriptableInt>("gems", "id-gems", 4);
  int raised = 0;
  gems.OnValueChanged += [&](const int32_t&) { ++raised; };

  // The four loads meet, in turn, no saved text, broken JSON, a number with a stray letter and a
  // valid 9. A missing key is not an error, so just the two malformed texts are logged.
  rewards.Load();
  store.SetString("id-rewards", "[1,2");
  rewards.Load();
  store.SetString("id-gems", "4x");
  gems.Load();
  store.SetString("id-gems", "9");
  gems.Load();

  EXPECT_EQ(rewards.Value().list, (std::vector<int32_t>{3}));
  EXPECT_EQ(gems.Value(), 9);
  EXPECT_EQ(raised, 0) << "loading is silent";
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
}

TEST_F(PersistenceTest, EachKindReadsBackTheTextItSaves) {
  auto& gems = assets.Create<ScriptableInt>("gems", "id-gems", -42);
  auto& sprint = assets.Create<ScriptableBool>("input_sprint", "id-sprint", true);
  auto& look = assets.Create<ScriptableVector2>("look", "id-look", engine::Vector2{0.1f, -2.5f});
  gems.Save();
  sprint.Save();
  look.Save();
  EXPECT_EQ(store.GetString("id-gems"), "-42");
  EXPECT_EQ(store.GetString("id-sprint"), "true");
  EXPECT_EQ(store.GetString("id-look"), "0.1,-2.5");

  // Moves each variable off its saved value, so a load that did nothing would be caught.
  gems.SetValue(0);
  sprint.SetValue(false);
  look.SetValue({});
  gems.Load();
  sprint.Load();
  look.Load();

  EXPECT_EQ(gems.Value(), -42);
  EXPECT_TRUE(sprint.Value());
  // Compared exactly, so the saved text has to carry enough digits to give back the same float.
  EXPECT_EQ(look.Value().x, 0.1f);
  EXPECT_EQ(look.Value().y, -2.5f);
}

TEST_F(PersistenceTest, ANumberListParsesTheWholeNumbersOfACommaText) {
  auto& rewards = assets.Create<ScriptableListInt>("rewards", "id-rewards");

  // The entry that is not a number is skipped, and the parse still counts as a success.
  EXPECT_TRUE(rewards.ParseDataFromString("3,x,4"));

  EXPECT_EQ(rewards.Value().list, (std::vector<int32_t>{3, 4}));
}

TEST_F(PersistenceTest, ACurrencyLoadsAtFirstUseAndSavesEveryChangeAsDecimalText) {
  store.SetString("id-money", "120");
  auto& money = assets.Create<ScriptableInt>("SO_PlayerMoney", "id-money");
  // Set before the first read, since that read is what loads the saved 120.
  money.SetPersistence(Persistence::Currency());
  const int flushes = store.FlushCount();

  EXPECT_EQ(money.Value(), 120);
  money.SetValue(95);
  // An equal write saves nothing, so the three writes add two flushes: one for 95 and one for -3.
  money.SetValue(95);
  money.SetValue(-3);

  EXPECT_EQ(store.GetString("id-money"), "-3");
  EXPECT_EQ(store.FlushCount(), flushes + 2);
}

TEST_F(PersistenceTest, AWriteBeforeAnyReadStillLoadsFirst) {
  store.SetString("id-money", "120");
  auto& money = assets.Create<ScriptableInt>("SO_PlayerMoney", "id-money");
  money.SetPersistence(Persistence::Currency());
  int raised = 0;
  money.OnValueChanged += [&](const int32_t&) { ++raised; };

  // Without loading first, this write would be compared with the value the asset was created with,
  // and would raise the event.
  money.SetValue(120);

  EXPECT_EQ(raised, 0) << "the saved 120 was loaded before the write compared";
}

// A data folder that outlives one runtime, as the device's storage outlives a crashed process.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sharedvars-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so the path is taken from it only
    // afterwards. If it fails the constructor throws, and the destructor, which removes the
    // folder, does not run.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    _path = pattern;
  }
  ~DataFolder() { std::filesystem::remove_all(_path); }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

engine::RuntimeOptions OnFolder(const DataFolder& folder) {
  engine::RuntimeOptions options;
  options.dataPath = folder.Path();
  return options;
}

TEST(CurrencyCrashTest, MoneyAndAZonePaidForAgreeAfterACrash) {
  // Declared before the runtimes, so the folder is removed only after both are gone.
  DataFolder folder;
  // Called once in each runtime, because the asset has to be created again after the restart
  // before its saved value can be read.
  const auto makeMoney = [] {
    auto& money = SharedAssets::Current().Create<ScriptableInt>("SO_PlayerMoney", "id-money");
    money.SetPersistence(Persistence::Currency());
    return &money;
  };
  {
    // The enclosing block destroys this runtime before the second one opens the same folder.
    engine::Runtime run(OnFolder(folder));
    ScriptableInt& money = *makeMoney();
    money.SetValue(500);
    // The zone takes its price and records itself as bought, flushed at once.
    money.SetValue(money.Value() - 300);
    run.Preferences().SetInt("zone_shelf", 1);
    run.Preferences().Flush();
    run.Step();  // the frame's flushes are written after its last step
    // The process dies here: the runtime goes without a quit, which writes nothing more.
  }
  engine::Runtime run(OnFolder(folder));
  ScriptableInt& money = *makeMoney();

  EXPECT_EQ(run.Preferences().GetInt("zone_shelf"), 1);
  // 500 less the price of 300, loaded from the folder by this first read.
  EXPECT_EQ(money.Value(), 200);
}

// A frame whose write fails (here a folder sits at the temporary file's name) is logged with the
// file named; after a restart the currency and the zone both read the last frame that was written,
// never one from each.
TEST(CurrencyCrashTest, AfterAFailedWriteEveryKeyReadsTheLastWrittenFrame) {
  DataFolder folder;
  const auto makeMoney = [] {
    auto& money = SharedAssets::Current().Create<ScriptableInt>("SO_PlayerMoney", "id-money");
    money.SetPersistence(Persistence::Currency());
    return &money;
  };
  const std::filesystem::path blocker = folder.Path() / "key_values.json.tmp";
  {
    engine::Runtime run(OnFolder(folder));
    engine::CaptureLogSink log;
    run.GetLog().AddSink(log);
    ScriptableInt& money = *makeMoney();
    money.SetValue(500);
    run.Preferences().SetInt("zone_shelf", 0);
    run.Preferences().Flush();
    run.Step();
    // The first frame must be on disk before the folder below blocks the temporary name, or there
    // would be no written frame to fall back on.
    ASSERT_TRUE(run.Preferences().WaitForWrites());

    // The inner folder keeps the blocker from being empty, so a plain remove cannot clear it out
    // of the way.
    std::filesystem::create_directories(blocker / "held");
    money.SetValue(200);
    run.Preferences().SetInt("zone_shelf", 1);
    run.Preferences().Flush();
    run.Step();
    EXPECT_FALSE(run.Preferences().WaitForWrites());
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(run.Preferences().FilePath().string()), std::string::npos) << errors[0];
    // log is declared after run and so is destroyed before it; the sink is taken off while it
    // still exists.
    run.GetLog().RemoveSink(log);
    run.Preferences().SimulateCrash();  // the process dies before the retry
  }
  std::filesystem::remove_all(blocker);
  engine::Runtime run(OnFolder(folder));
  ScriptableInt& money = *makeMoney();
  // 500 and 0 were written together in the first frame. Reading 200 here, or 1 below, would mean
  // that part of the failed frame had come through.
  EXPECT_EQ(money.Value(), 500);
  EXPECT_EQ(run.Preferences().GetInt("zone_shelf"), 0);
}

TEST_F(PersistenceTest, AListTextTheJsonLibraryRefusesIsReportedAndKeepsTheValue) {
  auto& weights = assets.Create<ScriptableListFloat>("weights", "id-weights", ListFloat{{0.5f}});
  // 1e999 follows JSON's number syntax but is too large for a float or a double.
  store.SetString("id-weights", R"({"list":[1e999]})");
  weights.Load();
  EXPECT_EQ(weights.Value().list, (std::vector<float>{0.5f}));
  EXPECT_FALSE(weights.ParseDataFromString(R"({"list":[-1e999]})"));
  // Two texts were refused but one error is logged; the direct parse tells its caller by returning
  // false.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace sharedvars
