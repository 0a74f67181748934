/*
 * Checks a reader for a small part of YAML that turns text into a tree of named nodes, each with
 * values, children, or neither. A table of texts covers what is accepted, each with its own check
 * on the root node. Two further tests cover looking up names that do not exist and texts that are
 * refused. Refusals are told apart by their error lines, so the message texts are part of what is
 * checked.
 */
#include "framework/Core/SimpleYaml.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Core::SimpleYaml;
using Strings = std::vector<std::string>;

class SimpleYamlTest : public engine::testing::RuntimeTest {};

// Each case parses its text afresh and hands the root to its check, so a failure names the case
// through the trace and does not touch the others.
TEST_F(SimpleYamlTest, ReadsTheSubsetIntoNamedNodes) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const SimpleYaml&)> check;
  };
  const std::vector<Case> cases{
      {"two values", "%YAML 1.1\n--- \nname: box\nsize: 3",
       [](const SimpleYaml& root) {
         EXPECT_EQ(root.YamlVersion, "1.1");
         EXPECT_EQ(root.CountOfChild(), 2);
         EXPECT_EQ(root["name"].Value(), "box");
         EXPECT_EQ(root["name"].Name, "name");
         EXPECT_EQ(root["size"].Values, Strings{"3"});
       }},
      {"a list", "%YAML 1.1\n--- \nlist:\n- a\n- b\nafter: 1",
       [](const SimpleYaml& root) {
         // The dashes stand at the same indent as the key, and the items still become values of
         // that key and not children of the root.
         EXPECT_EQ(root["list"].Values, (Strings{"a", "b"}));
         EXPECT_EQ(root["after"].Value(), "1") << "reading goes on after the list";
       }},
      {"a nested child", "%YAML 1.1\n--- \nbox:\n  size: 3\n  inner:\n    deep: x\n  tags:\n  - red\nnext: 2",
       [](const SimpleYaml& root) {
         const SimpleYaml& box = root["box"];
         EXPECT_TRUE(box.HasChild());
         // The three are size, inner and tags; deep belongs to inner and is not counted here.
         EXPECT_EQ(box.CountOfChild(), 3);
         EXPECT_EQ(box["size"].Value(), "3");
         EXPECT_EQ(box["inner"]["deep"].Value(), "x");
         EXPECT_EQ(box["tags"].Values, Strings{"red"});
         EXPECT_EQ(root["next"].Value(), "2") << "the deeper level ended at the shallower line";
         EXPECT_EQ(root.CountOfChild(), 2);
       }},
      {"a later child of the same name replaces the earlier", "%YAML 1.1\n--- \nname: first\nname: second",
       [](const SimpleYaml& root) {
         // The second name takes the place of the first node. Its value is not appended, so Values
         // holds one entry and not two.
         EXPECT_EQ(root.CountOfChild(), 1);
         EXPECT_EQ(root["name"].Values, Strings{"second"});
       }},
      {"a tag line and skipped header lines", "%YAML 1.2\n%TAG ! tag:example.com,2000:\n# note\n--- \nkey: v",
       [](const SimpleYaml& root) {
         EXPECT_EQ(root.YamlVersion, "1.2");
         // The tag keeps everything after the %TAG word, including its own colons and comma.
         EXPECT_EQ(root.Tag, "! tag:example.com,2000:");
         EXPECT_EQ(root["key"].Value(), "v");
       }},
      {"no begin line: no values", "%YAML 1.1\nname: box",
       [](const SimpleYaml& root) {
         // The header is read even without the begin line, so the parse succeeds with a version
         // but without children.
         EXPECT_FALSE(root.HasChild());
         EXPECT_EQ(root.YamlVersion, "1.1");
       }},
      {"CRLF reads as LF", "%YAML 1.1\r\n--- \r\nlist:\r\n- a\r\nbox:\r\n  size: 3\r\n",
       [](const SimpleYaml& root) {
         EXPECT_EQ(root.YamlVersion, "1.1");
         EXPECT_EQ(root["list"].Values, Strings{"a"});
         EXPECT_EQ(root["box"]["size"].Value(), "3");
       }},
      {"lines without a colon are skipped, values keep later colons", "%YAML 1.1\n--- \nplain\nurl: a:b",
       [](const SimpleYaml& root) {
         EXPECT_EQ(root.CountOfChild(), 1);
         // The line is split at its first colon, so "url: a:b" gives the name url and the value
         // a:b.
         EXPECT_EQ(root["url"].Value(), "a:b");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The nodes handed to the check belong to this root, so it has to live until the check has
    // returned.
    const std::unique_ptr<SimpleYaml> root = SimpleYaml::TryParseYaml(c.text);
    ASSERT_NE(root, nullptr);
    c.check(*root);
  }
  // Covers every level, so lines that are skipped must be skipped without a warning.
  EXPECT_TRUE(log.Messages().empty());
}

// Looking up an unknown name gives an empty node that can be looked into again, so a chain of
// lookups needs no check at each step.
TEST_F(SimpleYamlTest, AMissingChildIsAnEmptyNode) {
  const std::unique_ptr<SimpleYaml> root = SimpleYaml::TryParseYaml("%YAML 1.1\n--- \nname: box");
  ASSERT_NE(root, nullptr);
  const SimpleYaml& missing = (*root)["nothing"]["deeper"];
  EXPECT_FALSE(missing.HasChild());
  EXPECT_EQ(missing.Value(), "");
  EXPECT_TRUE(missing.Values.empty());
}

TEST_F(SimpleYamlTest, TextWithoutAVersionLineOrEmptyIsRefused) {
  EXPECT_EQ(SimpleYaml::TryParseYaml(""), nullptr);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            Strings{"[Velmorant.SimpleYaml.TryParseYaml] token 이 null 입니다."});
  // Cleared so that the count below covers the later calls alone.
  log.Clear();

  EXPECT_EQ(SimpleYaml::TryParseYaml("--- \nname: box"), nullptr);
  SimpleYaml node;
  // Three calls are refused from here back to the clear, yet two errors are expected below, so one
  // of the refusals is silent.
  EXPECT_FALSE(node.TryParse("name: box"));
  EXPECT_FALSE(node.TryParse(""));
  EXPECT_FALSE(node.HasChild());
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (Strings{"[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.",
                     "[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다."}));
}

}  // namespace
