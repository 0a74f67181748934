/*
 * Checks the player record: how it is first created, when it is written, and what happens to files
 * that cannot be read or written. The fixture replaces the wall clock with one the tests can move,
 * so the times in the record are known exactly. The record lives in UserData as JSON, and the big
 * coin in a second file as decimal text; both names and contents are stored as Base64 of UTF-16LE.
 * Setters mark the record dirty and Save writes it, so most tests compare the dirty flag with the
 * bytes on disk.
 */
#include "framework/Core/User.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/encoding/Base64.h"
#include "engine/services/files/AtomicFile.h"
#include "framework/Core/FileSaveUtil.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Core::FileSaveUtil;
using Velmorant::Core::User;
namespace fs = std::filesystem;

constexpr int64_t kMarch7At160509 = 1709827509;  // 2024-03-07 16:05:09 UTC

engine::RuntimeOptions AtFixedClock(std::shared_ptr<engine::WallClockReading> reading) {
  engine::RuntimeOptions options;
  // The lambda shares the reading with the test, so moving the clock later is seen by the running
  // runtime.
  options.wallClock = [reading] { return *reading; };
  return options;
}

// Repeat("0", 3) gives [0,0,0], without spaces, as the stored JSON has it.
std::string Repeat(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
  return "[" + out + "]";
}

struct FixedClock {
  std::shared_ptr<engine::WallClockReading> clock =
      std::make_shared<engine::WallClockReading>(engine::WallClockReading{kMarch7At160509 * 1'000'000, 0});
};

// The clock is a base made before the runtime, so the test can move it.
class UserTest : protected FixedClock, public engine::testing::RuntimeTest {
 protected:
  UserTest() : RuntimeTest(AtFixedClock(clock)) {}

  // File names are encoded too: UserData is stored as VQBzAGUAcgBEAGEAdABhAA==.
  fs::path Stored(const std::string& name) {
    return runtime.GetFiles().PersistentDataPath() / *engine::Base64EncodeUtf16Le(name);
  }
  // Gives the stored bytes still encoded. An absent file and an empty one both read as "".
  std::string Raw(const std::string& name) {
    return fs::exists(Stored(name)) ? runtime.GetFiles().ReadText(Stored(name)).value_or("") : "";
  }
  // The "?" marks contents that do not decode, so that a comparison fails with a visible sign.
  std::string Decoded(const std::string& name) {
    return engine::Base64DecodeUtf16Le(Raw(name)).value_or("?");
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(runtime.GetFiles().WriteText(Stored(name), bytes));
  }
  void WriteEncoded(const std::string& name, const std::string& text) {
    WriteRaw(name, *engine::Base64EncodeUtf16Le(text));
  }
  std::vector<fs::path> SetAside() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(runtime.GetFiles().PersistentDataPath()))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        found.push_back(entry.path());
    return found;
  }
  // Negative seconds move the clock back, which the daily banner test uses.
  void MoveClockBy(int64_t seconds) { clock->utcMicroseconds += seconds * 1'000'000; }
};

// The whole record as exact text, field order included, so a new or moved field has to be added
// here as well. The banner arrays have 11 entries and the skin arrays 101; both times are equal
// because creation is the first update.
std::string FreshRecord(const std::string& time) {
  return R"({"score":0,"last_ranking":0,"analytics_id":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,)"
         R"("stage":1,"adimpressionCount":0,"rvimpressionCount":0,"isimpressionCount":0,"nick_name":"",)"
         R"("country":"US","createTime":")" +
         time + R"(","updateTime":")" + time + R"(","banner_total_cnt":)" + Repeat("0", 11) +
         ",\"banner_daily_cnt\":" + Repeat("0", 11) + ",\"banner_daily_time\":" + Repeat("0", 11) +
         ",\"skin_piece_cnt\":" + Repeat("0", 101) + ",\"skin_unlock\":" + Repeat("false", 101) +
         ",\"skin_find\":" + Repeat("false", 101) +
         R"(,"is_country_unlocked":false,"is_reward_shown":false,"roundCoin":0,"isOnOpenAppAds":false})";
}

// 16:05:09 is written as 4:05:09 PM, with no leading zeros in the date. The big coin gets no file
// yet although it reads as 0.
TEST_F(UserTest, TheFirstLaunchWritesTheFreshRecordAsUserDataOnly) {
  User::Init();
  EXPECT_TRUE(User::IsInitialize());
  EXPECT_TRUE(fs::exists(runtime.GetFiles().PersistentDataPath() / "VQBzAGUAcgBEAGEAdABhAA=="));
  EXPECT_EQ(Decoded("UserData"), FreshRecord("3/7/2024 4:05:09 PM"));
  EXPECT_FALSE(fs::exists(Stored("UserData_BigCoin")));
  EXPECT_EQ(User::Stage(), 1);
  EXPECT_EQ(User::Country(), "US");
  EXPECT_EQ(User::BigCoin(), engine::BigInteger(0));
  EXPECT_FALSE(User::IsDirty());
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(UserTest, AGetterBeforeInitLoadsTheRecordAndInitThenOnlyRereadsTheBigCoin) {
  EXPECT_EQ(User::Stage(), 1);
  EXPECT_TRUE(User::IsInitialize());
  const std::string written = Raw("UserData");
  WriteEncoded("UserData_BigCoin", "42");
  // With the clock moved, writing the record again would change its updateTime, so equal bytes
  // prove that Init did not write it.
  MoveClockBy(60);
  User::Init();
  EXPECT_EQ(Raw("UserData"), written);
  EXPECT_EQ(User::BigCoin(), engine::BigInteger(42));
}

// The same clock trick shows that a setter given the present value does not lead to a write. Once
// a real change is saved, the big coin file appears too, though the big coin itself was not
// touched.
TEST_F(UserTest, SettingTheOptInToItsValueWritesNothingAndAChangeWritesBothFiles) {
  User::Init();
  const std::string written = Raw("UserData");
  MoveClockBy(60);
  User::SetIsOnOpenAppAds(false);
  EXPECT_FALSE(User::IsDirty());
  User::Save();
  EXPECT_EQ(Raw("UserData"), written);
  EXPECT_FALSE(fs::exists(Stored("UserData_BigCoin")));

  User::SetIsOnOpenAppAds(true);
  User::Save();
  EXPECT_FALSE(User::IsDirty());
  EXPECT_NE(Decoded("UserData").find(R"("updateTime":"3/7/2024 4:06:09 PM")"), std::string::npos);
  EXPECT_NE(Decoded("UserData").find(R"("isOnOpenAppAds":true)"), std::string::npos);
  EXPECT_EQ(Decoded("UserData_BigCoin"), "0");
}

// Negative amounts are stored as 0, and the events carry that stored 0 and not the amount passed
// in. The long number has 30 digits, more than 64 bits can hold, and must survive both the event
// and the file unchanged.
TEST_F(UserTest, CurrenciesClampNegativesAndRaiseTheirEventsWithTheStoredValue) {
  User::Init();
  std::vector<int32_t> coins;
  std::vector<std::string> bigCoins;
  User::OnChangedCoinEvent() += engine::Action<int32_t>([&](int32_t v) { coins.push_back(v); });
  User::OnChangeBigCoinEvent() +=
      engine::Action<engine::BigInteger>([&](engine::BigInteger v) { bigCoins.push_back(v.ToString()); });
  User::SetCoin(-5);
  User::SetCoin(8);
  User::SetBigCoin(engine::BigInteger(-3));
  User::SetBigCoin(engine::BigInteger::Parse("123456789012345678901234567890"));
  User::SetKey(-1);
  EXPECT_EQ(coins, (std::vector<int32_t>{0, 8}));
  EXPECT_EQ(bigCoins, (std::vector<std::string>{"0", "123456789012345678901234567890"}));
  EXPECT_EQ(User::Key(), 0);
  User::Save();
  EXPECT_EQ(Decoded("UserData_BigCoin"), "123456789012345678901234567890");
}

// The clamp belongs to the setter: a value loaded from the file is taken over without it.
TEST_F(UserTest, ANegativeStoredBigCoinReadsAsItIs) {
  WriteEncoded("UserData_BigCoin", "-7");
  User::Init();
  EXPECT_EQ(User::BigCoin(), engine::BigInteger(-7));
}

TEST_F(UserTest, TheDailyBannerCountStartsAgainOnAnotherDayOfTheMonth) {
  User::Init();
  MoveClockBy(-3 * 86400);  // the 4th
  User::IncreaseBannerCount(3);
  User::IncreaseBannerCount(3);
  EXPECT_EQ(User::GetDailyBannerCount(3), 2);
  // Saving clears the dirty flag, so when it is set again below, the read on the new day must have
  // caused it by resetting the count.
  User::Save();
  MoveClockBy(86400);  // the 5th
  EXPECT_EQ(User::GetDailyBannerCount(3), 0);
  EXPECT_TRUE(User::IsDirty());
  // The total is kept apart from the daily count and does not restart.
  EXPECT_EQ(User::GetBannerCount(3), 2);
  // The 11 entries have the indexes 0 to 10, so 11 is just past the end and reads as 0.
  EXPECT_EQ(User::GetBannerCount(11), 0);
  User::IncreaseBannerCount(11);  // beyond the array: ignored
  EXPECT_EQ(User::GetDailyBannerCount(11), 0);
}

// Reading beyond the 101 entries gives 0, while writing makes the array longer and fills the gap
// with zeros.
TEST_F(UserTest, SkinArraysGrowToAnIdBeyondThem) {
  User::Init();
  EXPECT_EQ(User::GetSkinCnt(150), 0);
  User::IncreaseSkinCnt(150, 2);
  EXPECT_EQ(User::GetSkinCnt(150), 2);
  EXPECT_EQ(User::GetSkinCnt(149), 0);
  User::SetSkinFound(120);
  EXPECT_TRUE(User::IsSkinFound(120));
  EXPECT_FALSE(User::IsSkinUnlocked(120));
  User::Save();
  // Repeat gives 150 zeros in brackets. Cutting off the closing bracket and adding ",2]" makes 151
  // entries, with the 2 at index 150.
  const std::string zeros = Repeat("0", 150);
  EXPECT_NE(Decoded("UserData").find(R"("skin_piece_cnt":)" + zeros.substr(0, zeros.size() - 1) + ",2]"),
            std::string::npos);
}

// A field of the wrong type falls back alone: stage stays 1 while coin is still read as 7, and the
// file is not moved aside.
TEST_F(UserTest, AWrongTypedFieldKeepsItsDefaultAndIsNoCorruption) {
  WriteEncoded("UserData", R"({"stage":"high","coin":7,"banner_total_cnt":[]})");
  User::Init();
  EXPECT_EQ(User::Stage(), 1);
  EXPECT_EQ(User::Coin(), 7);
  EXPECT_EQ(User::GetDailyBannerCount(10), 0);  // empty banner totals were reset to 11 zeros
  EXPECT_TRUE(SetAside().empty());
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

struct CorruptCase {
  // Also used as the test's name suffix, so it may hold only letters, digits and underscores.
  const char* what;
  std::string file;
  std::string bytes;
  // GoogleTest finds this by argument lookup and prints the short name in place of the struct's
  // raw bytes.
  friend void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.what; }
};

class CorruptUserFileTest : public UserTest, public ::testing::WithParamInterface<CorruptCase> {};

// A file that cannot be read gives one error naming it, is renamed with the UTC time at its end,
// and keeps its bytes. The fresh record is expected in the big coin case as well, because there no
// UserData file existed to begin with.
TEST_P(CorruptUserFileTest, IsReportedKeptAsideAndReplacedByAFreshRecord) {
  const CorruptCase& c = GetParam();
  WriteRaw(c.file, c.bytes);

  User::Init();

  const auto messages = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(c.file), std::string::npos) << messages[0];
  const fs::path aside = Stored(c.file).string() + ".corrupt-20240307T160509Z";
  EXPECT_EQ(runtime.GetFiles().ReadText(aside), c.bytes);
  EXPECT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(User::BigCoin(), engine::BigInteger(0));
  EXPECT_EQ(User::Stage(), 1);
  EXPECT_EQ(Decoded("UserData"), FreshRecord("3/7/2024 4:05:09 PM"));
}

// Each case breaks a different stage of reading. "abc" is valid Base64 once encoded, but its three
// bytes are no whole number of UTF-16 units. [1,2] is valid JSON but not an object, and 12x
// decodes well but is no integer.
INSTANTIATE_TEST_SUITE_P(
    UserFiles, CorruptUserFileTest,
    ::testing::Values(
        CorruptCase{"NotBase64", "UserData", "@@not base64@@"},
        CorruptCase{"OddUtf16ByteCount", "UserData", engine::Base64Encode("abc")},
        CorruptCase{"JsonSyntaxError", "UserData", *engine::Base64EncodeUtf16Le(R"({"score":)")},
        CorruptCase{"JsonArray", "UserData", *engine::Base64EncodeUtf16Le("[1,2]")},
        CorruptCase{"BigCoinNotAnInteger", "UserData_BigCoin", *engine::Base64EncodeUtf16Le("12x")}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.what); });

TEST_F(UserTest, AFailedWriteKeepsTheRecordDirtyAndTheOldFileUntilTheCauseIsGone) {
  User::Init();
  const std::string old = Raw("UserData");
  // A directory that is not empty takes the place of the temporary file, so the write fails before
  // the real file is touched.
  const fs::path blocker = engine::AtomicWriteTempPath(Stored("UserData"));
  fs::create_directories(blocker / "inside");
  User::SetCoin(3);
  User::Save();
  EXPECT_TRUE(User::IsDirty());
  EXPECT_EQ(Raw("UserData"), old);
  bool reported = false;
  for (const auto& message : log.Messages(engine::LogLevel::Error))
    reported = reported || message.starts_with("[FileSaveUtil - Save] ");
  EXPECT_TRUE(reported);

  fs::remove_all(blocker);
  // No setter is called again: the record stayed dirty, so the coins set before the failure are
  // written now.
  User::Save();
  EXPECT_FALSE(User::IsDirty());
  EXPECT_NE(Decoded("UserData").find(R"("coin":3)"), std::string::npos);
  EXPECT_EQ(Decoded("UserData_BigCoin"), "0");
}

// An empty name counts as an error, for saving and loading alike, whereas empty data is a warning;
// neither save succeeds.
TEST_F(UserTest, FileSaveUtilRefusesEmptyNamesAndDataAndReadsPlainFiles) {
  EXPECT_FALSE(FileSaveUtil::Save("", "x"));
  EXPECT_FALSE(FileSaveUtil::Save("plain", ""));
  EXPECT_EQ(FileSaveUtil::Load(""), "");
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"[Velmorant.Core.FileSaveUtil.Save] 파일명이 비어있습니다.",
                                      "[Velmorant.Core.FileSaveUtil.Load] 파일명이 비어있습니다."}));
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
            std::vector<std::string>{"[Velmorant.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."});
  // Includes 0 and 255, so data that ended at a zero byte would be noticed. The last argument must
  // be the same for saving and loading.
  const std::vector<uint8_t> bytes{0, 1, 2, 255};
  EXPECT_TRUE(FileSaveUtil::SaveBytes("raw", bytes, false));
  EXPECT_EQ(FileSaveUtil::LoadBytes("raw", false), bytes);
  // LoadBytes tells an absent file apart by nullopt, while Load gives the same empty text as it
  // does for a refused name.
  EXPECT_EQ(FileSaveUtil::LoadBytes("absent"), std::nullopt);
  EXPECT_EQ(FileSaveUtil::Load("absent"), "");
}

TEST_F(UserTest, AFileThatCannotBeMovedAsideIsNeverWrittenOverInThatRun) {
  // The stored name fits the file system, its moved-aside name does not, so the move fails.
  const std::string name(88, 'n');
  // 88 characters are 176 bytes in UTF-16 and 236 characters in Base64, which fits into 255. The
  // ending .corrupt-20240307T160509Z adds 25 and makes 261, which does not.
  ASSERT_LE(Stored(name).filename().string().size(), 255u);
  WriteRaw(name, "@@not base64@@");
  EXPECT_EQ(FileSaveUtil::Load(name), "");
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);  // the failed move, and the report
  EXPECT_NE(log.Messages(engine::LogLevel::Error)[1].find("will not be written over"), std::string::npos);

  EXPECT_FALSE(FileSaveUtil::Save(name, "fresh"));
  // The second attempt shows that the refusal lasts: it is not used up by the first, and each
  // attempt logs its own error, making 2 + 2 = 4.
  EXPECT_FALSE(FileSaveUtil::Save(name, "again"));
  EXPECT_EQ(Raw(name), "@@not base64@@");
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_TRUE(errors[2].starts_with("[FileSaveUtil - Save] "));
  EXPECT_TRUE(errors[3].starts_with("[FileSaveUtil - Save] "));
}

}  // namespace
