/*
 * Turns JSON templates into live objects and checks that the copies match the text they came from.
 * The fixture writes the shelf template to a content file before each test; tests load it, or
 * another one they write themselves, through Resources and pass the result to Instantiate. A
 * Template itself stays a pattern: hooks run and references bind only in its copies, so tests look
 * for both there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ObjectDump.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using testing::BigStock;
using ::testing::ElementsAre;
using testing::Stock;

// Refs resolve by id within this text: 1 is the Shelf object, 2 its Stock, 3 the Slot child and 4
// the BigStock on that child. They run from parent to child and, in the Partner of id 4, back to
// the parent. The tests below repeat these values, so change both together.
constexpr const char* kShelf = R"({
  "objects": [{
    "id": 1, "name": "Shelf", "position": [1, 0, 2], "rotation": [0, 90, 0],
    "components": [{"id": 2, "type": "Stock", "fields": {
      "Capacity": 6, "Label": "milk", "Offset": [0, 1, 0], "Tune": {"Speed": 2.5, "Steps": [1, 2]},
      "Slot": {"ref": 3}, "Partner": {"ref": 4}, "Points": [{"ref": 3}, {"ref": 1}, null]}}],
    "children": [{
      "id": 3, "name": "Slot", "position": [0, 0.5, 0],
      "components": [{"id": 4, "type": "BigStock", "fields": {"Partner": {"ref": 1}, "Chilled": true}}]
    }]
  }]
})";

// Compares each axis as a plain number within 0.0001, since rotation math rounds. Angles get no
// wrap-around: 359.9999 does not match 0. A failure is reported at a line in here, not at the
// call.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Templates : public testing::ContentTest {
 protected:
  Templates() { Write("templates/Shelf.template.json", kShelf); }

  std::shared_ptr<const Template> Shelf() { return Resources::Load<Template>("templates/Shelf"); }
};

TEST_F(Templates, ACopyIsWholeWithItsExactNameAndItsReferencesRemappedToItself) {
  const auto shelf = Shelf();
  ASSERT_TRUE(shelf);
  GameObject& first = Instantiate(*shelf);
  GameObject& second = Instantiate(*shelf);

  for (GameObject* copy : {&first, &second}) {
    EXPECT_EQ(copy->Name(), "Shelf");
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
    GameObject& slot = copy->GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(slot.Name(), "Slot");
    auto* stock = copy->GetComponent<Stock>();
    auto* chilled = slot.GetComponent<BigStock>();
    ASSERT_NE(stock, nullptr);
    ASSERT_NE(chilled, nullptr);

    EXPECT_EQ(stock->Slot.Get(), &slot);
    EXPECT_EQ(stock->Partner.Get(), chilled);
    // The list [3, 1, null] keeps its length and order: the child, the copy's root, then an
    // unbound Ref for null.
    EXPECT_THAT(stock->Points, ElementsAre(Ref<GameObject>(slot), Ref<GameObject>(*copy), Ref<GameObject>()));
    EXPECT_EQ(chilled->Partner.Get(), stock);  // an object id stands for its first component of the type

    EXPECT_EQ(stock->Capacity, 6);
    EXPECT_EQ(stock->Label, "milk");
    ExpectNear(stock->Offset, {0, 1, 0});
    EXPECT_FLOAT_EQ(stock->Tune.Speed, 2.5f);
    EXPECT_THAT(stock->Tune.Steps, ElementsAre(1, 2));
    EXPECT_TRUE(chilled->Chilled);
    EXPECT_EQ(chilled->Capacity, 4);  // a field the file leaves out keeps its default
  }
  EXPECT_NE(first.GetComponent<Stock>()->Slot, second.GetComponent<Stock>()->Slot);
}

TEST_F(Templates, TheRootsComponentIsReadInPlaceWithItsValuesAndMakesNoObject) {
  const auto shelf = Shelf();
  ASSERT_TRUE(shelf);
  const size_t roots = Runtime::Current().Scenes().ActiveScene().RootCount();

  const Stock* stock = shelf->GetRootComponent<Stock>();
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->Capacity, 6);
  EXPECT_EQ(stock->Label, "milk");
  EXPECT_THAT(stock->Tune.Steps, ElementsAre(1, 2));
  EXPECT_FALSE(stock->Slot);                                // references bind only in a copy
  EXPECT_EQ(shelf->GetRootComponent<BigStock>(), nullptr);  // only the child carries one

  EXPECT_EQ(Runtime::Current().Scenes().ActiveScene().RootCount(), roots);
  EXPECT_THAT(Runtime::Current().Statics<testing::ContentTrace>().hooks, ::testing::IsEmpty());
}

TEST_F(Templates, ReferencesInsideRecordsAndListsOfRecordsBindToEachCopysOwnParts) {
  // Main is a record, Rows a list of records, and Stocks a list inside each of those records. Ids
  // 1 and 3 are objects, while id 4 is the Stock on Start.
  Write("templates/Rack.template.json", R"({
    "objects": [{
      "id": 1, "name": "Rack",
      "components": [{"id": 2, "type": "Rack", "fields": {
        "Main": {"Tag": "main", "Point": {"ref": 3}},
        "Rows": [{"Tag": "a", "Point": {"ref": 1}, "Stocks": [{"ref": 4}]},
                 {"Tag": "b", "Point": null, "Stocks": [null, {"ref": 4}]}]}}],
      "children": [{"id": 3, "name": "Start", "components": [{"id": 4, "type": "Stock"}]}]
    }]
  })");
  const auto rack = Resources::Load<Template>("templates/Rack");
  ASSERT_TRUE(rack);
  GameObject& first = Instantiate(*rack);
  GameObject& second = Instantiate(*rack);
  for (GameObject* copy : {&first, &second}) {
    auto* racked = copy->GetComponent<testing::Rack>();
    ASSERT_NE(racked, nullptr);
    GameObject& start = copy->GetTransform().GetChild(0).GetGameObject();
    auto* stock = start.GetComponent<Stock>();
    EXPECT_EQ(racked->Main.Tag, "main");
    EXPECT_EQ(racked->Main.Point.Get(), &start);
    ASSERT_EQ(racked->Rows.size(), 2u);
    EXPECT_EQ(racked->Rows[0].Point.Get(), copy);
    EXPECT_THAT(racked->Rows[0].Stocks, ElementsAre(Ref<Stock>(stock)));
    EXPECT_FALSE(racked->Rows[1].Point);
    EXPECT_THAT(racked->Rows[1].Stocks, ElementsAre(Ref<Stock>(), Ref<Stock>(stock)));
  }
  EXPECT_NE(first.GetComponent<testing::Rack>()->Main.Point,
            second.GetComponent<testing::Rack>()->Main.Point);
}

TEST_F(Templates, AnActiveCopyGetsItsHooksInsideTheCallWithItsReferencesAlreadyBound) {
  const auto shelf = Shelf();
  EXPECT_TRUE(Hooks().empty());  // a template is inert
  Instantiate(*shelf);
  // The shelf's Awake already names its slot, so the references were bound before the first hook
  // ran. The root's pair of hooks precedes the child's.
  EXPECT_THAT(Hooks(),
              ElementsAre("Shelf.Awake(slot Slot)", "Shelf.OnEnable", "Slot.Awake", "Slot.OnEnable"));
  runtime.Step();
  // Skips the four entries made by Instantiate. Start is not part of that call; it waits for the
  // next Step.
  EXPECT_THAT(std::vector(Hooks().begin() + 4, Hooks().end()), ElementsAre("Shelf.Start", "Slot.Start"));
}

TEST_F(Templates, AnInactiveRootOrADisabledComponentStaysSoInTheCopy) {
  Write("templates/Crate.template.json", R"({"objects": [{"name": "Crate", "active": false,
    "components": [{"type": "Stock"}]}]})");
  Write("templates/Till.template.json", R"({"objects": [{"name": "Till",
    "components": [{"type": "Stock", "enabled": false}]}]})");
  GameObject& crate = Instantiate(*Resources::Load<Template>("templates/Crate"));
  GameObject& till = Instantiate(*Resources::Load<Template>("templates/Till"));
  EXPECT_FALSE(crate.ActiveSelf());
  EXPECT_FALSE(till.GetComponent<Stock>()->Enabled());
  // Crate is inactive, so its Stock gets no hook at all. Till is active with a disabled component,
  // which still gets Awake but no OnEnable.
  EXPECT_THAT(Hooks(), ElementsAre("Till.Awake"));
}

TEST_F(Templates, UnderAParentTheLocalPlacementIsKeptAndAWorldPoseIsExact) {
  const auto shelf = Shelf();
  GameObject& aisle = GameObject::Create("Aisle");
  aisle.GetTransform().SetPosition({10, 0, 0});
  aisle.GetTransform().SetEulerAngles({0, 90, 0});

  // The file's placement is taken as local to the parent: (1, 0, 2) and 90 degrees stay as
  // written, though the aisle stands at x = 10 and is itself turned by 90.
  GameObject& placed = Instantiate(*shelf, aisle.GetTransform());
  EXPECT_EQ(placed.GetTransform().Parent(), &aisle.GetTransform());
  ExpectNear(placed.GetTransform().LocalPosition(), {1, 0, 2});
  ExpectNear(placed.GetTransform().LocalEulerAngles(), {0, 90, 0});

  // Here the pose is given in world space and replaces the file's. Under an aisle turned by 90
  // degrees, a world yaw of 45 needs a local yaw of -45.
  GameObject& dropped =
      Instantiate(*shelf, Vector3{5, 0, 5}, Quaternion::Euler(0, 45, 0), &aisle.GetTransform());
  EXPECT_EQ(dropped.GetTransform().Parent(), &aisle.GetTransform());
  ExpectNear(dropped.GetTransform().Position(), {5, 0, 5});
  ExpectNear(dropped.GetTransform().EulerAngles(), {0, 45, 0});

  // With no parent, local and world position are the same, so Position() gives the file's (1, 0,
  // 2).
  Stock* stock = Instantiate<Stock>(*shelf);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->Name(), "Shelf");
  ExpectNear(stock->GetTransform().Position(), {1, 0, 2});
  EXPECT_EQ(Instantiate<BigStock>(*shelf), nullptr);  // the root has none
}

TEST_F(Templates, TheDebugDumpShowsFieldsInheritedFirstAndReferencesAsInstanceIds) {
  GameObject& copy = Instantiate(*Shelf());
  GameObject& slot = copy.GetTransform().GetChild(0).GetGameObject();
  // ordered_json keeps keys in the order of insertion. With the plain json type, which sorts them,
  // the check on the first and last names would not show that inherited fields come first.
  const nlohmann::ordered_json dump = ObjectDump::Of(copy);

  EXPECT_EQ(dump["name"], "Shelf");
  EXPECT_EQ(dump["components"][0]["type"], "Stock");
  EXPECT_EQ(dump["components"][0]["fields"]["Slot"]["ref"], slot.InstanceId());
  EXPECT_EQ(dump["components"][0]["fields"]["Tune"].dump(), R"({"Speed":2.5,"Steps":[1,2]})");
  const auto& chilled = dump["children"][0]["components"][0]["fields"];
  std::vector<std::string> names;
  for (const auto& [name, value] : chilled.items()) names.push_back(name);
  EXPECT_EQ(names.front(), "Capacity");
  EXPECT_EQ(names.back(), "Chilled");
  // The file says ref 1, an object, but the dump shows the instance id of the Stock it was
  // resolved to.
  EXPECT_EQ(chilled["Partner"]["ref"], copy.GetComponent<Stock>()->InstanceId());
}

}  // namespace
}  // namespace engine
