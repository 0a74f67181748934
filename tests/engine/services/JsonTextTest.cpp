#include "engine/services/json/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plain texts are copied as they are; every other text is escaped exactly as the library does it,
// in values and in member names alike.
TEST(JsonText, TextsAreEscapedOnlyWhereJsonNeedsIt) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain text / 42 ~\x7F", "\"plain text / 42 ~\x7F\""},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"line\nnext\t\x01", R"("line\nnext\t\u0001")"},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"torn\xE2\x82", "\"torn\xEF\xBF\xBD\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::DumpCompactJson(nlohmann::ordered_json(c.text)), c.json);
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object[c.text] = 1;
    EXPECT_EQ(engine::DumpCompactJson(object), "{" + c.json + ":1}");
  }
}

}  // namespace
