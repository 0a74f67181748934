/*
 * Drives Helper from the versions text to the parser and on to DataBase. Load reads a JSON object
 * of table names and versions, fetches the text named "<table>_<version>" for each entry and hands
 * it to the parser given to Init, then calls the listener before returning. HelperTest replaces
 * the text source with an in-memory map, while PackagedStaticsTest goes back to the real content
 * folder. RecordingParser shows what is handed over, and the game's Parser shows what reaches
 * DataBase.
 */
#include "framework/Statics/Helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/BuildTools/BuildSetting.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/Parser.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Statics::DataBase;
using Velmorant::Statics::Helper;
using Velmorant::Statics::IParser;
using Velmorant::Statics::Parser;
using Velmorant::Statics::RemoteConfig;

// Records the tables it is handed, in order.
class RecordingParser : public IParser {
 public:
  // Only a reference is kept, so the vector must outlive every Load that uses this parser.
  explicit RecordingParser(std::vector<std::string>& seen) : _seen(seen) {}
  void ParseStatic(std::string_view key, std::string_view jsonString) override {
    _seen.push_back(std::string(key) + "=" + std::string(jsonString));
  }

 private:
  std::vector<std::string>& _seen;
};

class HelperTest : public engine::testing::RuntimeTest {
 protected:
  explicit HelperTest(engine::RuntimeOptions options = {}) : RuntimeTest(std::move(options)) {
    // The lookup reads the map at call time, so a test can add or change texts after construction.
    // A missing path gives nullopt, which is distinct from an empty text.
    Helper::SetTextResources([this](std::string_view path) -> std::optional<std::string> {
      const auto found = resources.find(std::string(path));
      if (found == resources.end()) return std::nullopt;
      return found->second;
    });
  }

  // Loads with the game's parser; the listener marks the data loaded on success, as the app does.
  std::optional<bool> LoadGameTables() {
    Helper::Init(std::make_unique<Parser>());
    // An empty optional would mean the listener was never called, which is different from a
    // reported failure. Capturing the local by reference works because Load calls back before it
    // returns.
    std::optional<bool> result;
    Helper::Load([&result](bool isSuccess) {
      result = isSuccess;
      if (isSuccess) DataBase::SetInitialized();
    });
    return result;
  }

  std::map<std::string, std::string> resources;
};

TEST_F(HelperTest, WithoutAVersionsObjectNothingLoads) {
  resources["text/statics/RemoteConfig_1"] = R"([{"key":""},{"key":"IS_ON","value":"1"}])";
  for (const char* versions : {"", "[\"RemoteConfig\"]", "\"RemoteConfig\"", "{"}) {
    // The first pass leaves the versions entry absent; the others supply an array, a plain string
    // and a cut-off object. The RemoteConfig_1 text is present throughout, so only the versions
    // text can stop the load.
    if (*versions != '\0') resources["text/statics/versions"] = versions;
    EXPECT_EQ(LoadGameTables(), false) << versions;
  }
  EXPECT_FALSE(DataBase::Initialized());
  EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON"), nullptr);
  EXPECT_EQ(Helper::staticVersions(), "");
}

TEST_F(HelperTest, ListedTablesLoadInOrderAndMissingVersionsAreSkippedSilently) {
  // Zeta's version is the string "2" and still selects Zeta_2. RemoteConfig asks for version 3
  // while only RemoteConfig_2 exists, so it is passed over. The fractional 1.5 is read as version
  // 0, hence Odd_0.
  resources["text/statics/versions"] = R"({ "Zeta": "2", "RemoteConfig": 3, "Alpha": 1, "Odd": 1.5 })";
  resources["text/statics/RemoteConfig_2"] = R"([{"key":""},{"key":"IS_ON","value":"1"}])";
  resources["text/statics/Zeta_2"] = "z";
  resources["text/statics/Alpha_1"] = "a";
  resources["text/statics/Odd_0"] = "o";
  std::vector<std::string> seen;
  Helper::Init(std::make_unique<RecordingParser>(seen));
  std::vector<bool> results;
  Helper::Load([&results](bool isSuccess) { results.push_back(isSuccess); });
  // A null listener is accepted and the tables are still handed over, which is why the sequence
  // appears twice in seen.
  Helper::Load(nullptr);

  EXPECT_EQ(results, std::vector<bool>{true});
  // Zeta before Alpha shows that the order is that of the versions text and not alphabetical.
  EXPECT_EQ(seen, (std::vector<std::string>{"Zeta=z", "Alpha=a", "Odd=o", "Zeta=z", "Alpha=a", "Odd=o"}));
  // The versions are kept as compact JSON, without the spaces of the source text.
  EXPECT_EQ(Helper::staticVersions(), R"({"Zeta":"2","RemoteConfig":3,"Alpha":1,"Odd":1.5})");
  EXPECT_TRUE(log.Entries().empty());

  Helper::Init(std::make_unique<Parser>());
  EXPECT_EQ(LoadGameTables(), true);
  EXPECT_TRUE(DataBase::Initialized());
  // The load succeeds although no RemoteConfig text was found, so success does not promise that a
  // given table has rows.
  EXPECT_TRUE(DataBase::GetKeys<RemoteConfig>().empty());
}

TEST_F(HelperTest, PackagedTableNamesOutsideTheNameRuleAreSkippedWithAnError) {
  resources["text/statics/versions"] = R"({"../../../outside/secret": 1, "a/b": 1, "RemoteConfig": 1})";
  // A text exists under this path, so the table would reach the parser if its name were accepted.
  resources["text/statics/../../../outside/secret_1"] = "secret";
  resources["text/statics/RemoteConfig_1"] = "rows";
  std::vector<std::string> seen;
  Helper::Init(std::make_unique<RecordingParser>(seen));
  std::optional<bool> result;
  Helper::Load([&result](bool isSuccess) { result = isSuccess; });
  // Refused names do not fail the load; the remaining table is parsed and the listener hears true.
  EXPECT_EQ(result, true);
  EXPECT_EQ(seen, std::vector<std::string>{"RemoteConfig=rows"});
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{
                "[Velmorant.Statics.Helper] text/statics/versions: skipped the table name "
                "\"../../../outside/secret\"",
                "[Velmorant.Statics.Helper] text/statics/versions: skipped the table name \"a/b\""}));
}

TEST_F(HelperTest, AVersionsTextTheJsonLibraryRefusesLoadsNothingAndStillCompletes) {
  // The text is well formed, but 1e999 does not fit a double, so the library refuses the whole
  // object. The listener must still be called, with false, or a caller waiting for it would never
  // go on.
  resources["text/statics/versions"] = R"({"RemoteConfig": 1e999})";
  EXPECT_EQ(LoadGameTables(), false);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ::testing::Contains(::testing::HasSubstr("malformed JSON")));
}

TEST_F(HelperTest, LoadNeedsAnInitAndTheParserIsFoundByItsRegisteredName) {
  // These checks come before any successful Init. The fixture has already set the text source,
  // which does not create the singleton.
  EXPECT_EQ(Helper::singleton(), nullptr);
  EXPECT_THROW(Helper::Load(nullptr), std::logic_error);
  EXPECT_THROW(Helper::Init(nullptr), std::invalid_argument);

  // The name resolves to nothing until Register is called, so registration is an explicit step
  // before Create.
  EXPECT_EQ(Helper::Parsers().Create("Velmorant.Statics.Parser"), nullptr);
  Parser::Register();
  std::unique_ptr<IParser> parser = Helper::Parsers().Create("Velmorant.Statics.Parser");
  ASSERT_NE(parser, nullptr);
  // The rows would be valid for RemoteConfig, but the parser picks the record type by table name
  // and ignores "Locale".
  parser->ParseStatic("Locale", R"([{"key":""},{"key":"IS_ON"}])");
  EXPECT_TRUE(DataBase::GetKeys<RemoteConfig>().empty());
  parser->ParseStatic("RemoteConfig", R"([{"key":""},{"key":"IS_ON"}])");
  EXPECT_EQ(DataBase::GetKeys<RemoteConfig>(), std::vector<std::string>{"IS_ON"});
}

TEST_F(HelperTest, RemoteAddressIsTheEndpointThenTheProjectCode) {
  // With no setting applied, both parts are empty and only the joining slash is left.
  EXPECT_EQ(Helper::URL(), "/");
  Velmorant::BuildTools::BuildSetting setting;
  setting._code = "store";
  setting._staticDataUrl = "https://db.example.test/statics";
  Velmorant::BuildTools::BuildSetting::Apply(setting);
  EXPECT_EQ(Helper::URL(), "https://db.example.test/statics/store");
}

// The packaged tables under content/, read from the content folder as the game reads them.
class PackagedStaticsTest : public HelperTest {
 protected:
  // The base constructor has just installed the in-memory source, so it is removed here to let
  // Helper read from contentPath.
  PackagedStaticsTest() : HelperTest(Options()) { Helper::SetTextResources(nullptr); }

  // Static because it is called to build the base class argument, before this object exists.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    return options;
  }
};

TEST_F(PackagedStaticsTest, RemoteConfigRowsMatchTheGoldenRecords) {
  ASSERT_EQ(LoadGameTables(), true);
  // Values are compared as text, so "30.0" and "60;1" must arrive exactly as written in the table.
  const std::vector<std::pair<std::string, std::string>> golden{
      {"IS_ON", "1"}, {"IS_START_LV", "3"},    {"IS_INTERVAL", "30"}, {"IS_N_SECSHOW", "60;1"},
      {"PD_ON", "0"}, {"PD_INTERVAL", "30.0"}, {"AOA_ENABLE", "1"},
  };
  std::vector<std::pair<std::string, std::string>> loaded;
  for (const auto& record : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY))
    loaded.emplace_back(record->key, record->value);
  EXPECT_EQ(loaded, golden);
  EXPECT_EQ(DataBase::GetIds<RemoteConfig>(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":1})");
  // Every key the app reads without a presence test is there.
  for (const std::string_view key : {RemoteConfig::IS_ON, RemoteConfig::IS_START_LV,
                                     RemoteConfig::IS_INTERVAL, RemoteConfig::IS_N_SECSHOW})
    EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << key;
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
