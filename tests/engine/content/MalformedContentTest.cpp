/*
 * Loads scene and template files with a fault in them and checks that the result is null and that
 * the log names the file, the object, the component and the field. Most faults sit in a table of
 * object lists, which one parameterized test wraps into a scene file; the rest, such as broken
 * JSON or a template that contains itself, have tests of their own. The component types and the
 * hook record come from the fixture. A refused scene must also leave the running scene as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Template.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// One row of the table. The integer rows show two kinds of refusal: "six" and 2.5 are not
// integers, while 3000000000 is one but lies above 2147483647, the top of a signed 32-bit integer,
// and gets the range message.
struct Malformed {
  // Names the test after the spaces are removed, so two rows may not differ in spaces alone.
  const char* fault;
  // Id 50 is an asset that the test adds to each file, so a row can refer to it without declaring
  // it.
  const char* objects;  // the "objects" list of the file
  // Objects are named by their path through the children, as in 'Shelf/Slot', and list positions
  // count from 0: 'Rows[1].Stocks[0]' is the first entry in the second row. An object without a
  // name goes by 'GameObject', which is why the row with the misspelt 'nmae' expects that. Values
  // are printed as compact JSON, so [1, 2] in the file is [1,2] in the message.
  const char* message;  // what the refusal says after the file name
};

// One shelf with a slot, a shape every case below breaks in one place.
const Malformed kCases[] = {
    {"unknown component type", R"([{"name": "Shelf", "components": [{"type": "Stok"}]}])",
     "object 'Shelf', field 'type': unknown component type 'Stok'"},
    {"unknown field",
     R"([{"name": "Shelf", "children": [{"name": "Slot",
         "components": [{"type": "Stock", "fields": {"Capasity": 3}}]}]}])",
     "object 'Shelf/Slot', component 'Stock', field 'Capasity': unknown field"},
    {"unknown object member", R"([{"nmae": "Shelf"}])", "object 'GameObject', field 'nmae': unknown field"},
    {"wrong type", R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Capacity": "six"}}]}])",
     "object 'Shelf', component 'Stock', field 'Capacity': expected an integer, got \"six\""},
    {"wrong type in a nested record",
     R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Tune": {"Steps": [1, 2.5]}}}]}])",
     "object 'Shelf', component 'Stock', field 'Tune.Steps[1]': expected an integer, got 2.5"},
    {"integer out of range",
     R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Capacity": 3000000000}}]}])",
     "object 'Shelf', component 'Stock', field 'Capacity': expected an integer in the field's range, got "
     "3000000000"},
    {"wrong type of placement", R"([{"name": "Shelf", "position": [1, 2]}])",
     "object 'Shelf', field 'position': expected a list of 3 numbers, got [1,2]"},
    {"dangling reference",
     R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Slot": {"ref": 9}}}]}])",
     "object 'Shelf', component 'Stock', field 'Slot': dangling reference: id 9 names nothing in this file"},
    {"dangling reference in a list",
     R"([{"id": 1, "name": "Shelf", "components": [{"type": "Stock", "fields": {"Points": [{"ref": 1}, {"ref": 2}]}}]}])",
     "object 'Shelf', component 'Stock', field 'Points[1]': dangling reference: id 2 names nothing in this "
     "file"},
    {"dangling reference in a list of records",
     R"([{"name": "Rack", "components": [{"type": "Rack", "fields": {"Rows": [{}, {"Stocks": [{"ref": 7}]}]}}]}])",
     "object 'Rack', component 'Rack', field 'Rows[1].Stocks[0]': dangling reference: id 7 names nothing in "
     "this file"},
    {"component where an object is wanted",
     R"([{"name": "Shelf", "components": [{"id": 2, "type": "Stock", "fields": {"Slot": {"ref": 2}}}]}])",
     "object 'Shelf', component 'Stock', field 'Slot': id 2 is a component, the field holds an object"},
    {"object without the wanted component",
     R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Partner": {"ref": 3}}}]},
         {"id": 3, "name": "Empty"}])",
     "object 'Shelf', component 'Stock', field 'Partner': id 3 is an object without a component the field "
     "can hold"},
    {"missing asset",
     R"([{"name": "Shelf", "components": [{"type": "Stock", "fields": {"Spawn": {"ref": 50}}}]}])",
     "object 'Shelf', component 'Stock', field 'Spawn': asset 'templates/None' is missing or malformed"},
    {"id used twice", R"([{"id": 1, "name": "Shelf"}, {"id": 1, "name": "Door"}])",
     "object 'Door', field 'id': id 1 is used twice in the file"},
};

// The reference rows rest on objects, components and assets being referred to by id in the same
// way, so an id can exist and still be of the wrong kind. Id 2 is a component where Slot holds an
// object; id 3 is an object, but has no component that Partner can hold.
class MalformedContent : public testing::ContentTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedContent, IsRefusedNamingTheFileTheObjectAndTheField) {
  // The test never writes templates/None. Only the row for the missing asset refers to id 50, and
  // the error is expected at the field that refers to it; the other rows must still report their
  // own fault with this entry present.
  Write("scenes/Bad.scene.json",
        std::string(R"({"assets": [{"id": 50, "path": "templates/None"}], "objects": )") +
            GetParam().objects + "}");
  EXPECT_EQ(Resources::Load<SceneFile>("scenes/Bad"), nullptr);
  // Contains accepts further errors beside the expected one, so a row pins its own message and not
  // the whole log.
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr(std::string("scenes/Bad.scene.json: ") + GetParam().message)));
  // No hook may have run: a file is refused before any of its components comes alive.
  EXPECT_TRUE(Hooks().empty());
  // Loading a SceneFile as an asset puts nothing into the active scene, not even the objects that
  // come before the faulty one.
  EXPECT_EQ(runtime.Scenes().ActiveScene().RootCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachFault, MalformedContent, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.fault;
  std::erase(name, ' ');
  return name;
});

class MalformedFile : public testing::ContentTest {};

TEST_F(MalformedFile, BadJsonIsRefusedWithTheParsersReason) {
  // The text breaks off after a comma, so the parser meets the end of input inside an object. The
  // check stops at the opening bracket because the reason after it is the parser's own wording.
  Write("scenes/Bad.scene.json", R"({"objects": [{"name": "Shelf",)");
  EXPECT_EQ(Resources::Load<SceneFile>("scenes/Bad"), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("scenes/Bad.scene.json: malformed JSON (")));
}

TEST_F(MalformedFile, ATemplateHoldsExactlyOneRootAndCannotContainItself) {
  Write("templates/Pair.template.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  // To fill Spawn the loader needs asset 9, which is the very template being loaded. The inner
  // request must be caught, or loading would go round without end.
  Write("templates/Loop.template.json", R"({"assets": [{"id": 9, "path": "templates/Loop"}],
    "objects": [{"name": "Loop", "components": [{"type": "Stock", "fields": {"Spawn": {"ref": 9}}}]}]})");
  EXPECT_EQ(Resources::Load<Template>("templates/Pair"), nullptr);
  EXPECT_EQ(Resources::Load<Template>("templates/Loop"), nullptr);
  // Taken after both loads, so the three checks below look at one list that holds the errors of
  // both files.
  const auto errors = log.Messages(LogLevel::Error);
  EXPECT_THAT(errors, Contains(HasSubstr("templates/Pair.template.json: field 'objects': a template holds "
                                         "exactly one root object, this one has 2")));
  // Reported by the inner request, which knows the asset by its path, without the file extension.
  EXPECT_THAT(errors, Contains(HasSubstr("templates/Loop: refers to itself")));
  // The outer load then sees its asset come back empty and reports the field that wanted it, so
  // one loop gives two errors.
  EXPECT_THAT(errors, Contains(HasSubstr("templates/Loop.template.json: object 'Loop', component 'Stock', "
                                         "field 'Spawn': asset 'templates/Loop' is missing or malformed")));
}

}  // namespace
}  // namespace engine
