/*
 * Loads a tiny locale table from JSON and checks the lookup of texts by key and app language. The
 * table and the language are shared state: the fixture parses the table before each test, and a
 * language stays in force for the lookups that follow it.
 */
#include "framework/Util/ExtensionMethod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Core/App.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Locale.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::SystemLanguage;
using Velmorant::Util::ExtensionMethod;

class LocaleTest : public engine::testing::RuntimeTest {
 protected:
  LocaleTest() {
    // In the raw string \\n is a JSON escape for a backslash and an n. The table thus holds two
    // characters, which the lookup turns into a line break.
    Velmorant::Statics::DataBase::Parse<Velmorant::Statics::Locale>(R"([{"key":""},
      {"key":"greet","en":"Hello\\nthere","ko":"안녕\\n하세요","ja":"","de":"Hallo {0}"}])");
  }
};

TEST_F(LocaleTest, TextFollowsTheAppLanguageWithLineBreaks) {
  EXPECT_EQ(ExtensionMethod::Locale("greet"), "Hello\nthere");
  Velmorant::Core::App::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(ExtensionMethod::Locale("greet"), "안녕\n하세요");
  Velmorant::Core::App::SetLanguage(SystemLanguage::Japanese);
  // An empty Japanese text is returned as it is; only a language without a text of its own gives
  // the key back. Neither case is logged.
  EXPECT_EQ(ExtensionMethod::Locale("greet"), "");
  Velmorant::Core::App::SetLanguage(SystemLanguage::Unknown);
  EXPECT_EQ(ExtensionMethod::Locale("greet"), "greet");

  Velmorant::Core::App::SetLanguage(SystemLanguage::German);
  const engine::FormatArg name[] = {"Ana"};
  EXPECT_EQ(ExtensionMethod::Locale("greet", name), "Hallo Ana");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocaleTest, AMissingKeyIsLoggedAndComesBackUnchanged) {
  EXPECT_EQ(ExtensionMethod::Locale(""), "");
  // An unknown key keeps its backslash and n. The single log message belongs to this call, as the
  // empty key stays silent.
  EXPECT_EQ(ExtensionMethod::Locale("a\\nb"), "a\\nb");
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"<color=#FF0000>Not Found : a\\nb</color>"});
}

}  // namespace
