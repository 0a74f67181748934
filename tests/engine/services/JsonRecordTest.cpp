/*
 * Checks that records turn into exact JSON text and back. A record names its fields once, in
 * VisitFields, and that one list drives both writing and reading, so the order of its calls is the
 * order in the text. MakeSave and kSaveText are the same data in two forms and must be changed
 * together. FromJsonText gives a result that tests false when there is no record, and hands a
 * message to the callback if the text is malformed.
 */
#include "engine/services/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The values have gaps so that the stored number can be told from the position: Trash must be
// written as 7, not 2.
enum class ItemType : int32_t { None = 0, Drink = 3, Trash = 7 };

struct ClientWaitAtCashier {
  std::string Name;
  ItemType Type = ItemType::None;
  // The visitor is handed the key and the member itself, so a reader can assign to it. The key is
  // what saved text holds: after a rename, the old key is skipped as unknown and the field
  // silently keeps its default.
  template <class V>
  void VisitFields(V& v) {
    v("Name", Name);
    v("Type", Type);
  }
};

struct ZoneBase {
  int32_t Id = 0;
  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
  }
};

struct Zone : ZoneBase {
  bool IsUnlocked = false;
  int32_t price = 0;
  ItemType TypeItemDirty = ItemType::None;
  std::vector<ItemType> ListGoods;
  std::vector<ClientWaitAtCashier> ListClientWaitAtCashier;
  template <class V>
  void VisitFields(V& v) {
    // This VisitFields hides the inherited one, so without this call Id would be neither written
    // nor read. Calling it first puts Id ahead of the zone's own fields.
    ZoneBase::VisitFields(v);
    v("IsUnlocked", IsUnlocked);
    v("price", price);
    v("TypeItemDirty", TypeItemDirty);
    v("ListGoods", ListGoods);
    v("ListClientWaitAtCashier", ListClientWaitAtCashier);
  }
};

struct SpeedBoostData {
  int32_t Level = 0;
  bool IsBoosted = false;
  int64_t ExpiryTime = 0;
  template <class V>
  void VisitFields(V& v) {
    v("Level", Level);
    v("IsBoosted", IsBoosted);
    v("ExpiryTime", ExpiryTime);
  }
};

struct Save {
  std::vector<Zone> Zones;
  // An empty slot is written as an object of default values, not as null, so the text cannot tell
  // it from a record that holds defaults.
  std::vector<std::optional<SpeedBoostData>> SpeedBoostDataArray;
  // Version is a float and Revenue a double so that each precision is covered: both must print as
  // the short 1.1 and 0.1, without the digits that widening a float would add.
  float Version = 0;
  double Revenue = 0;
  std::string Note;
  template <class V>
  void VisitFields(V& v) {
    v("Zones", Zones);
    v("SpeedBoostDataArray", SpeedBoostDataArray);
    v("Version", Version);
    v("Revenue", Revenue);
    v("Note", Note);
  }
};

// Every field of the zone differs from its default, so one that is skipped in writing or reading
// changes the text.
Save MakeSave() {
  Zone zone;
  zone.Id = 12;
  zone.IsUnlocked = true;
  zone.price = 1500;
  zone.TypeItemDirty = ItemType::Trash;
  zone.ListGoods = {ItemType::Drink, ItemType::Drink};
  zone.ListClientWaitAtCashier = {{"Client_3", ItemType::Drink}};
  Save save;
  save.Zones = {zone};
  save.SpeedBoostDataArray = {std::nullopt, SpeedBoostData{0, true, 1709827509}};
  save.Version = 1.1f;
  save.Revenue = 0.1;
  save.Note = "say \"hi\"";
  return save;
}

// The pieces join into one line without spaces, and the comparison is exact, so field order and
// spacing count. In a raw string the backslashes in Note are part of the JSON.
constexpr const char* kSaveText =
    R"({"Zones":[{"Id":12,"IsUnlocked":true,"price":1500,"TypeItemDirty":7,"ListGoods":[3,3],)"
    R"("ListClientWaitAtCashier":[{"Name":"Client_3","Type":3}]}],)"
    R"("SpeedBoostDataArray":[{"Level":0,"IsBoosted":false,"ExpiryTime":0},)"
    R"({"Level":0,"IsBoosted":true,"ExpiryTime":1709827509}],"Version":1.1,"Revenue":0.1,"Note":"say \"hi\""})";

TEST(JsonRecord, WritesFieldsInDeclarationOrderInheritedFirstEnumsAsIntsAndEmptySlotsAsDefaults) {
  EXPECT_EQ(engine::ToJsonText(MakeSave()), kSaveText);
  // Single-precision floats print their shortest text, integral ones without a fraction.
  Save floats;
  floats.Version = 5.0f;
  // 1e20 is a whole number too, but at this size it is written with an exponent.
  floats.Revenue = 1e20;
  EXPECT_EQ(engine::ToJsonText(floats),
            R"({"Zones":[],"SpeedBoostDataArray":[],"Version":5,"Revenue":1E+20,"Note":""})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
  const auto read = engine::FromJsonText<Save>(kSaveText, nullptr);
  ASSERT_TRUE(read);
  // Writing the record again compares all fields without an equality operator on the types. The
  // checks below look at single values directly, as an error made alike in both directions would
  // cancel out in the text.
  EXPECT_EQ(engine::ToJsonText(*read), kSaveText);
  EXPECT_EQ(read->Version, 1.1f);
  EXPECT_EQ(read->Zones[0].ListClientWaitAtCashier[0].Type, ItemType::Drink);
}

TEST(JsonRecord, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
  // A value of the wrong kind is treated like a missing one: price stays 0 and the rest is still
  // read. Keys may come in any order, and the nested Extra is skipped whole.
  const auto read = engine::FromJsonText<Zone>(
      R"({"price":"wrong kind","Id":4,"Extra":{"a":[1]},"IsUnlocked":true})", nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(
      engine::ToJsonText(*read),
      R"({"Id":4,"IsUnlocked":true,"price":0,"TypeItemDirty":0,"ListGoods":[],"ListClientWaitAtCashier":[]})");
}

TEST(JsonRecord, EmptyTextIsNoRecordAndMalformedTextIsReportedAsNoRecord) {
  std::vector<std::string> errors;
  // The message arrives as a view, so it is copied into a string that outlives the call.
  const auto report = [&](std::string_view message) { errors.emplace_back(message); };
  // Empty text gives no record but also no report, unlike the two texts below.
  EXPECT_FALSE(engine::FromJsonText<Zone>("", report));
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(engine::FromJsonText<Zone>(R"({"Id":4,)", report));
  // This is valid JSON, but a record must be an object, so it is reported as well.
  EXPECT_FALSE(engine::FromJsonText<Zone>("[1]", report));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("malformed JSON"), std::string::npos) << errors[0];
  // What the JSON library refuses beyond syntax is malformed too.
  for (const std::string& text : {std::string(R"({"Id":1e999})"), std::string(R"({"price":-1e999})"),
                                  std::string(200, '[') + std::string(200, ']')}) {
    // Cleared in each round so that a size of 1 means one report for this text alone. The brackets
    // are balanced and 1e999 is well-formed but too large for a double, so neither is a slip of
    // syntax.
    errors.clear();
    EXPECT_FALSE(engine::FromJsonText<Zone>(text, report)) << text;
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find("malformed JSON"), std::string::npos) << errors[0];
  }
}

struct EveryKind {
  // std::vector<bool> packs its bits and yields proxy objects, so code that takes elements as
  // bool& does not work on it.
  std::vector<bool> Flags;
  int64_t Large = 0;
  uint32_t Unsigned = 0;
  std::vector<float> Floats;
  double Half = 0;
  std::string Text;
  std::vector<std::optional<SpeedBoostData>> Slots;
  template <class V>
  void VisitFields(V& v) {
    v("Flags", Flags);
    v("Large", Large);
    v("Unsigned", Unsigned);
    v("Floats", Floats);
    v("Half", Half);
    v("Text", Text);
    v("Slots", Slots);
  }
};

TEST(JsonRecord, TheTextIsTheDumpOfTheRecordsTree) {
  EveryKind record;
  record.Flags = {true, false};
  // The edges of each type: INT64_MIN has no positive counterpart in 64 bits, and UINT32_MAX would
  // turn into -1 if it passed through a signed 32-bit integer.
  record.Large = INT64_MIN;
  record.Unsigned = UINT32_MAX;
  // NaN and infinity have no number form in JSON, and -0.0f must be treated alike by both ways of
  // writing.
  record.Floats = {0.1f, -0.0f, 3e38f, std::numeric_limits<float>::quiet_NaN(),
                   -std::numeric_limits<float>::infinity()};
  record.Half = 0.5;
  record.Text = "tab\t, quote \" and \xc3\xa9, a bad byte \xff";
  record.Slots = {std::nullopt, SpeedBoostData{2, true, -5}};
  // No expected text is spelled out: the direct text and the dump of the tree only have to agree,
  // so a change to how one writes a value must be made in the other too.
  EXPECT_EQ(engine::ToJsonText(record), engine::DumpCompactJson(engine::ToJsonValue(record)));
}

}  // namespace
