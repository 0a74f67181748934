#include "framework/Util/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Util/ExtensionMethod.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::StringExtensions;

TEST(StringExtensionsTest, DigestsAndBase64) {
  EXPECT_EQ(StringExtensions::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(StringExtensions::ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  EXPECT_EQ(StringExtensions::EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
  EXPECT_EQ(StringExtensions::DecodeFromBase64("VQBzAGUAcgBEAGEAdABhAA=="), "UserData");
  EXPECT_EQ(StringExtensions::DecodeFromBase64("not base64"), std::nullopt);
  // One implementation under both names.
  EXPECT_EQ(Velmorant::Util::ExtensionMethod::EncodeToBase64("é"), StringExtensions::EncodeToBase64("é"));
  EXPECT_EQ(Velmorant::Util::ExtensionMethod::DecodeFromBase64("6QA="), "é");
}

TEST(StringExtensionsTest, TextShapes) {
  EXPECT_EQ(StringExtensions::ConvertClassString("max_speed"), "MaxSpeed");
  EXPECT_EQ(StringExtensions::ConvertClassString("a__b"), "AB");
  EXPECT_EQ(StringExtensions::ConvertClassString("_x"), "_X");
  EXPECT_EQ(StringExtensions::ConvertClassString(""), "");
  EXPECT_EQ(StringExtensions::Short("abcdef", 3), "abc...");
  EXPECT_EQ(StringExtensions::Short("abc", 3), "abc");
  EXPECT_EQ(StringExtensions::Short("abc", -1), "...");
  const std::vector<std::string> parts{"a", "", "c"};
  EXPECT_EQ(StringExtensions::Join(parts), "a,,c");
  EXPECT_EQ(StringExtensions::Join(parts, " | "), "a |  | c");
  EXPECT_EQ(StringExtensions::Join({}), "");
  EXPECT_EQ(StringExtensions::UTF8("aé\t😀~"), R"(a\u00e9\u0009\ud83d\ude00~)");
  EXPECT_EQ(StringExtensions::UTF8("\xff"), std::nullopt);
}

TEST(StringExtensionsTest, SortableDateTimes) {
  const engine::DateTime time = StringExtensions::ToDateTime("2024/01/31 13:05:09");
  EXPECT_EQ(StringExtensions::DateTimeToString(time), "2024/01/31 13:05:09");
  EXPECT_EQ(StringExtensions::ToDateTime("2024/13/01 00:00:00"), *engine::DateTime::FromCivil(1, 1, 1));
}

enum class Grade : int32_t { None = 0, Low = 1, High = 2, Top = 4 };

struct Row {
  bool flag = true;
  int32_t count = 5;
  int64_t big = 5;
  float ratio = 5;
  std::string name = "unset";
  Grade grade = Grade::Top;
  double kept = 1.5;  // not a cell type: keeps its constructor value
  template <class V>
  void VisitFields(V& v) {
    v("flag", flag);
    v("count", count);
    v("big", big);
    v("ratio", ratio);
    v("name", name);
    v("grade", grade);
    v("kept", kept);
  }
};

}  // namespace

template <>
struct Velmorant::Util::EnumNames<Grade> {
  static constexpr std::pair<std::string_view, Grade> kMembers[] = {
      {"None", Grade::None}, {"Low", Grade::Low}, {"High", Grade::High}, {"Top", Grade::Top}};
};

namespace {

TEST(EncodeToJsonClassTest, WritesCellTypesAndSkipsEmptyTexts) {
  Row row;
  row.name = "null";
  row.big = 7;  // 64-bit fields are left out
  EXPECT_EQ(engine::DumpCompactJson(StringExtensions::EncodeToJsonClass(row)),
            R"({"flag":true,"count":5,"ratio":5,"grade":4,"kept":1.5})");
  row.name = "n";
  row.ratio = 0.1f;
  EXPECT_EQ(engine::DumpCompactJson(StringExtensions::EncodeToJsonClass(row)),
            R"({"flag":true,"count":5,"ratio":0.1,"name":"n","grade":4,"kept":1.5})");
}

class DecodeToTest : public engine::testing::RuntimeTest {
 protected:
  Row Decode(const char* json) {
    Row row;
    EXPECT_TRUE(StringExtensions::DecodeTo(nlohmann::ordered_json::parse(json), row));
    return row;
  }
};

TEST_F(DecodeToTest, CellsConvertByTheTableRules) {
  const Row row = Decode(R"({"flag":"0","count":" -12 ","big":"9000000000","ratio":"1.5e1","name":7,
                             "grade":"Low, High","kept":9})");
  EXPECT_TRUE(row.flag);
  EXPECT_EQ(row.count, -12);
  EXPECT_EQ(row.big, 9000000000);
  EXPECT_EQ(row.ratio, 15.0f);
  EXPECT_EQ(row.name, "7");
  EXPECT_EQ(row.grade, static_cast<Grade>(3));
  EXPECT_EQ(row.kept, 1.5);

  struct Case {
    const char* json;
    bool flag;
    int32_t count;
    float ratio;
    Grade grade;
  };
  const Case cases[] = {
      {R"({"flag":"False","count":"1.5","ratio":"1,5","grade":"2"})", false, 0, 0.0f, Grade::High},
      {R"({"flag":"TRUE","count":2147483648,"ratio":0.25,"grade":"High"})", true, 0, 0.25f, Grade::High},
      {R"({"flag":false,"count":true,"ratio":"x","grade":"high"})", false, 0, 0.0f, Grade::None},
      {R"({"flag":"","count":"+3","ratio":null,"grade":""})", false, 3, 0.0f, Grade::None},
      {R"({"flag":0,"count":3,"ratio":"-2","grade":4})", true, 3, -2.0f, Grade::Top},
  };
  for (const Case& c : cases) {
    const Row decoded = Decode(c.json);
    EXPECT_EQ(decoded.flag, c.flag) << c.json;
    EXPECT_EQ(decoded.count, c.count) << c.json;
    EXPECT_EQ(decoded.ratio, c.ratio) << c.json;
    EXPECT_EQ(decoded.grade, c.grade) << c.json;
  }
}

TEST_F(DecodeToTest, MissingMembersGiveEmptyCellsAndARowMustBeAnObject) {
  const Row row = Decode("{}");
  EXPECT_FALSE(row.flag);
  EXPECT_EQ(row.count, 0);
  EXPECT_EQ(row.big, 0);
  EXPECT_EQ(row.ratio, 0.0f);
  EXPECT_EQ(row.name, "");
  EXPECT_EQ(row.grade, Grade::None);

  Row untouched;
  EXPECT_FALSE(StringExtensions::DecodeTo(nlohmann::ordered_json::parse("[1]"), untouched));
  EXPECT_EQ(untouched.name, "unset");
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"Not JsonClass!!!"});
}

struct Crate {
  int32_t count = 3;
  float weight = 1.5f;
  bool open = true;
  std::string label = "milk";

  template <class V>
  void VisitFields(V& v) {
    v("count", count);
    v("weight", weight);
    v("open", open);
    v("label", label);
  }
};

TEST(StringExtensionsMoreTest, DatesInAFormatTextsAndCharacters) {
  using Velmorant::Util::StringExtensions;
  const engine::DateTime earliest = *engine::DateTime::FromCivil(1, 1, 1);
  struct Case {
    const char* text;
    const char* format;
    int32_t styles;
    std::optional<engine::DateTime> expected;
  };
  const Case cases[] = {
      {"31.01.2024 01:05 PM", "dd.MM.yyyy hh:mm tt", 0, engine::DateTime::FromCivil(2024, 1, 31, 13, 5)},
      {"Jan 5, 99", "MMM d, yy", 0, engine::DateTime::FromCivil(1999, 1, 5)},
      {"2024-02-03T04:05:06.789", "yyyy-MM-dd'T'HH:mm:ss.fff", 0,
       engine::DateTime::FromCivil(2024, 2, 3, 4, 5, 6)},
      {"  2024/13/01", "yyyy/MM/dd", 1, earliest},  // month 13
      {"  2024/12/01 ", "yyyy/MM/dd", 3, engine::DateTime::FromCivil(2024, 12, 1)},
      {" 2024/12/01", "yyyy/MM/dd", 0, earliest},  // white space not allowed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtensions::ToDateTime(c.text, c.format, "en-US", c.styles),
              c.expected.value_or(earliest))
        << c.text;
  }

  EXPECT_EQ(StringExtensions::Unicode("héllo"), "héllo");
  EXPECT_EQ(StringExtensions::Unicode("a\xFF"
                                      "b"),
            "a\xEF\xBF\xBD"
            "b");
  std::u32string seen;
  const std::string replaced =
      StringExtensions::ReplaceChar("a-bé", [&seen](char32_t c) -> std::optional<char32_t> {
        seen += c;
        if (c == U'-') return std::nullopt;
        return c == U'é' ? U'e' : c;
      });
  EXPECT_EQ(replaced, "abe");
  EXPECT_EQ(seen, U"éb-a");  // from the last character to the first
  EXPECT_EQ(StringExtensions::ReplaceChar("abc", nullptr), "abc");

  EXPECT_EQ(StringExtensions::Obj2String(Crate{}),
            "(anonymous namespace)::Crate\ncount:3\nweight:1.5\nopen:True\nlabel:milk\n");
}

}  // namespace
