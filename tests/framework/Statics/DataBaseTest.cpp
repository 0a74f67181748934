/*
 * Checks how DataBase turns JSON text into shared records and finds them again by id or by key.
 * Parse takes the first row as a header whose members choose the lookup maps that later rows
 * enter, so each table in these tests opens with a row that never becomes a record. RemoteConfig
 * serves for key lookups and Level for id lookups and the decode hook. The tables are static
 * state, so the tests count on starting with nothing loaded.
 */
#include "framework/Statics/DataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Statics::Data;
using Velmorant::Statics::DataBase;
using Velmorant::Statics::RemoteConfig;

const std::string kEmptyTableError = "Static - RemoteConfig이 비어있습니다.";

// A record that derives a value once its row is decoded.
class Level : public Data {
 public:
  // A default of -1 cannot come from doubling the costs used here, so it would show that ParseJson
  // had not run.
  static constexpr std::string_view kShortName = "Level";
  void ParseJson() override { doubled = cost * 2; }
  template <class V>
  void VisitFields(V& v) {
    Data::VisitFields(v);
    v("cost", cost);
  }
  int32_t cost = 0;
  int32_t doubled = -1;
};

class DataBaseTest : public engine::testing::RuntimeTest {
 protected:
  static std::vector<std::string> Keys() { return DataBase::GetKeys<RemoteConfig>(); }
  static std::string ValueOf(std::string_view key) {
    const auto record = DataBase::Get<RemoteConfig>(key);
    return record ? record->value : "<none>";
  }
};

TEST_F(DataBaseTest, NothingIsFoundBeforeALoad) {
  EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON"), nullptr);
  EXPECT_EQ(DataBase::Get<RemoteConfig>(1), nullptr);
  EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("IS_ON"));
  EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
  EXPECT_TRUE(DataBase::GetIds<RemoteConfig>().empty());
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY).empty());
  // The loaded flag is separate from the tables: SetInitialized turns it on even though nothing
  // has been parsed.
  EXPECT_FALSE(DataBase::Initialized());
  DataBase::SetInitialized();
  EXPECT_TRUE(DataBase::Initialized());
}

TEST_F(DataBaseTest, TablesWithoutRecordsAreReportedEmpty) {
  for (const char* text : {"[]", R"([{"key":""}])", R"({"key":"IS_ON"})", "", "[{", "7",
                           R"([{"key":""},{"key":"IS_ON","value":1e999}])"}) {
    // Clearing per text makes the comparison demand exactly one error from each Parse. In the last
    // text the header is fine, but 1e999 overflows a double and the table counts as empty.
    log.Clear();
    DataBase::Parse<RemoteConfig>(text);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{kEmptyTableError}) << text;
  }
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::ID).empty());
}

TEST_F(DataBaseTest, RowsRegisterByTheHeadersMembers) {
  DataBase::Parse<RemoteConfig>(R"([{"key":"string"},
      {"key":"IS_ON","value":"1"}, 5, {"key":"IS_INTERVAL"}, {"key":"","value":"lost"},
      {"key":"IS_ON","value":"0"}, {"key":"is_on","value":"lower"}])");
  // IS_ON appears twice and keeps its first position but takes the later value "0". The bare 5 and
  // the row with an empty key are dropped without a message.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"IS_ON", "IS_INTERVAL", "is_on"}));
  EXPECT_EQ(ValueOf("IS_ON"), "0");
  EXPECT_EQ(ValueOf("IS_INTERVAL"), "");
  EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>("IS_ON"));
  EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("Is_On"));
  EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);  // no by-id map

  DataBase::Parse<Level>(R"([{"id":0}, {"id":0,"cost":1}, {"id":"2","cost":5}, {"id":-3}, {"id":"x"},
      {"id":4,"key":"ignored","cost":7}])");
  // Id 0, the negative id and the non-numeric "x" are not registered, while the string "2" is read
  // as the number 2.
  EXPECT_EQ(DataBase::GetIds<Level>(), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(DataBase::GetCount<Level>(), 2);
  EXPECT_EQ(DataBase::Get<Level>(0), nullptr);
  EXPECT_EQ(DataBase::Get<Level>(2)->doubled, 10);
  EXPECT_EQ(DataBase::Get<Level>(4)->key, "ignored");
  // The key is decoded into the record, but this header has only an id, so no by-key entry exists.
  EXPECT_FALSE(DataBase::ContainsKey<Level>("ignored"));

  // A header with neither id nor key registers nothing, even for a row that carries both.
  DataBase::Parse<RemoteConfig>(R"([{"note":"neither"}, {"id":9,"key":"PD_ON"}])");
  EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("PD_ON"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DataBaseTest, RecordsAreSharedAndALaterTableMergesIn) {
  DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":""}, {"id":1,"key":"IS_ON","value":"1"},
      {"id":2,"key":"PD_ON","value":"0"}])");
  // With both members in the header, one record object sits in both maps, so an edit made through
  // one lookup shows in the other.
  EXPECT_EQ(DataBase::Get<RemoteConfig>(1), DataBase::Get<RemoteConfig>("IS_ON"));

  EXPECT_EQ(DataBase::GetValuesToList<RemoteConfig>(DataBase::TYPE_BY::KEY),
            DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY));
  for (const auto& record : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY)) record->value += "!";
  EXPECT_EQ(ValueOf("IS_ON"), "1!");
  EXPECT_EQ(DataBase::Get<RemoteConfig>(2)->value, "0!");
  EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(static_cast<DataBase::TYPE_BY>(2)).empty());

  const auto held = DataBase::Get<RemoteConfig>("IS_ON");
  DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":""}, {"id":3,"key":"AOA_ENABLE","value":"0"},
      {"id":1,"key":"IS_ON","value":"5"}])");
  // Merging keeps old entries: PD_ON is absent from the second table yet stays, the replaced IS_ON
  // holds its place and the new key goes last.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"IS_ON", "PD_ON", "AOA_ENABLE"}));
  EXPECT_EQ(ValueOf("IS_ON"), "5");
  EXPECT_EQ(held->value, "1!");  // a replaced record stays valid for its holder
}

}  // namespace
