/*
 * Checks how content files fill fields that point elsewhere: records that name assets through a
 * table of ids, and action lists that name a method on an object. The fixture registers the
 * component types and their callable methods by name, then each test writes JSON, loads it through
 * Resources and inspects the result. Good templates are instantiated, mostly twice, to see that
 * calls stay within one copy. Bad files must load as null, with a last error that names the file
 * or field at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ActionList.h"
#include "engine/content/EditorMethods.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ObjectDump.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// A light that an action list switches on.
class Lamp : public Behaviour {
 public:
  // A count and not a flag, so that a list naming the method twice can be told from one naming it
  // once.
  int Lit = 0;
  void TurnOn() { ++Lit; }
  template <class V>
  void VisitFields(V&) {}
};

// A light whose settings an action list passes in.
class Dimmer : public Behaviour {
 public:
  // The starting values differ from the ones the tests pass in, so a call that never came shows up
  // as an unchanged field.
  bool On = false;
  int32_t Steps = 0;
  float Level = 0.0f;
  std::string Label;
  GameObject* Followed = nullptr;
  Transform* Tracked = nullptr;
  // Each method takes one parameter of a different type. That type decides which JSON arguments a
  // file may give: a bool here, and below a whole number, a number, a text, an object or a
  // transform.
  void SetOn(bool on) { On = on; }
  void SetSteps(int32_t steps) { Steps = steps; }
  void SetLevel(float level) { Level = level; }
  void SetLabel(const std::string& label) { Label = label; }
  void Follow(GameObject* object) { Followed = object; }
  void Track(Transform* transform) { Tracked = transform; }
  template <class V>
  void VisitFields(V&) {}
};

// A component with an action list.
class Switch : public Behaviour {
 public:
  // Raised without an object, so an entry's argument can only come from the file.
  ActionList OnPress;
  template <class V>
  void VisitFields(V& v) {
    v("OnPress", OnPress);
  }
};

// A component whose records each hold a list of calls raised with an object.
class Relay : public Behaviour {
 public:
  struct Route {
    std::string name;
    // Raised with an object, which is offered to entries that have no argument of their own.
    ObjectActionList calls;
    template <class V>
    void VisitFields(V& v) {
      // The route lists its own fields, which is what lets a list of calls be read from inside a
      // component's record.
      v("name", name);
      v("calls", calls);
    }
  };
  std::vector<Route> Routes;
  template <class V>
  void VisitFields(V& v) {
    v("Routes", Routes);
  }
};

// A record that is loaded from a file of its own and shared by pointer; it is not a component.
struct Reward {
  ui::Sprite image;
  std::string title;
  template <class V>
  void VisitFields(V& v) {
    v("image", image);
    v("title", title);
  }
};

// Holds its assets by pointer. In the file they are numbers that the file's own asset table turns
// into paths.
struct Level {
  std::shared_ptr<const Template> Prize;
  std::vector<std::shared_ptr<const Reward>> Rewards;
  template <class V>
  void VisitFields(V& v) {
    v("Prize", Prize);
    v("Rewards", Rewards);
  }
};

class EditorFieldsTest : public ContentTest {
 protected:
  EditorFieldsTest() {
    // Files refer to types and methods by these strings, so both must be registered before a
    // template using them is loaded.
    ComponentTypes::Register<Lamp>("Lamp");
    ComponentTypes::Register<Switch>("Switch");
    EditorMethods::Register<Lamp>("TurnOn", &Lamp::TurnOn);
    ComponentTypes::Register<Dimmer>("Dimmer");
    EditorMethods::Register<Dimmer>("SetOn", &Dimmer::SetOn);
    EditorMethods::Register<Dimmer>("SetSteps", &Dimmer::SetSteps);
    EditorMethods::Register<Dimmer>("SetLevel", &Dimmer::SetLevel);
    EditorMethods::Register<Dimmer>("SetLabel", &Dimmer::SetLabel);
    EditorMethods::Register<Dimmer>("Follow", &Dimmer::Follow);
    EditorMethods::Register<Dimmer>("Track", &Dimmer::Track);
    ComponentTypes::Register<Relay>("Relay");
    // Written again for each test, since the base fixture starts from an empty folder.
    Write("templates/Prize.template.json", R"({"objects": [{"name": "Prize"}]})");
    Write("records/Coin.json", R"({"image": {"name": "Coin", "size": [32, 16]}, "title": "Coins"})");
  }
};

TEST_F(EditorFieldsTest, ARecordNamesItsAssetsThroughItsAssetTable) {
  Write("records/Level.json",
        R"({"assets": [{"id": 1, "path": "templates/Prize"}, {"id": 2, "path": "records/Coin"}],
                                  "Prize": {"ref": 1}, "Rewards": [{"ref": 2}, null]})");
  const auto level = Resources::Load<Level>("records/Level");
  ASSERT_NE(level, nullptr);
  // Compares pointers: the record must hold the same shared template that a direct load returns,
  // not a second copy.
  EXPECT_EQ(level->Prize, Resources::Load<Template>("templates/Prize"));
  ASSERT_EQ(level->Rewards.size(), 2u);
  EXPECT_EQ(level->Rewards[0]->image, (ui::Sprite{"Coin", {32.0f, 16.0f}}));
  // A null entry keeps its place in the list as an empty pointer, so the positions of the others
  // don't shift.
  EXPECT_EQ(level->Rewards[1], nullptr);
}

TEST_F(EditorFieldsTest, ARecordNamingAMissingAssetOrABadTableIsRefusedWhole) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The cases are a table entry whose file does not exist, an id given twice, a reference without
  // any table, and a table that is not a list. In the first, Prize alone could be resolved, yet
  // the whole record is refused.
  for (const Case& c :
       {Case{R"({"assets": [{"id": 1, "path": "templates/Prize"}, {"id": 2, "path": "records/Gone"}],
                 "Prize": {"ref": 1}, "Rewards": [{"ref": 2}]})",
             "field 'Rewards[0]': asset 'records/Gone' is missing or malformed"},
        Case{R"({"assets": [{"id": 1, "path": "templates/Prize"}, {"id": 1, "path": "records/Coin"}]})",
             "id 1 is used twice"},
        Case{R"({"Prize": {"ref": 1}})", "id 1 is not in the file's asset table"},
        Case{R"({"assets": {"id": 1}})", "field 'assets'"}}) {
    SCOPED_TRACE(c.error);
    log.Clear();
    // Each round rewrites the same path and expects a fresh error, so a failed load must not be
    // remembered.
    Write("records/Level.json", c.text);
    EXPECT_EQ(Resources::Load<Level>("records/Level"), nullptr);
    const auto errors = log.Messages(LogLevel::Error);
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr("records/Level.json"));
    EXPECT_THAT(errors.back(), HasSubstr(c.error));
  }
}

TEST_F(EditorFieldsTest, AnActionListCallsItsMethodsOnTheCopysOwnObjects) {
  // The target is an object, not a component: the method is looked up on the Lamp that the object
  // carries. The same entry appears twice to show that duplicates are kept and both run.
  Write("templates/Panel.template.json", R"({"objects": [{"name": "Panel",
      "components": [{"type": "Switch", "fields": {"OnPress": [{"target": {"ref": 2}, "method": "TurnOn"},
                                                               {"target": {"ref": 2}, "method": "TurnOn"}]}}],
      "children": [{"id": 2, "name": "Bulb", "components": [{"type": "Lamp"}]}]}]})");
  const auto panel = Resources::Load<Template>("templates/Panel");
  ASSERT_NE(panel, nullptr);
  Switch* first = Instantiate<Switch>(*panel);
  // The second copy is there to stay dark: had the references not been bound anew for each copy,
  // its lamp could be lit by the first one's list.
  Switch* second = Instantiate<Switch>(*panel);

  first->OnPress.Invoke();

  Lamp* firstLamp = first->GetComponentInChildren<Lamp>();
  Lamp* secondLamp = second->GetComponentInChildren<Lamp>();
  EXPECT_EQ(firstLamp->Lit, 2);
  EXPECT_EQ(secondLamp->Lit, 0);
  const std::string dump = ObjectDump::Of(first->GetGameObject()).dump();
  EXPECT_THAT(dump, HasSubstr(R"("method":"TurnOn")"));

  // The lamp goes with its object, so firstLamp must not be read after this. The second Invoke
  // passes if it skips the dead target without failing.
  Object::DestroyImmediate(&firstLamp->GetGameObject());
  first->OnPress.Invoke();  // its target is gone: nothing to call
}

TEST_F(EditorFieldsTest, AnActionListNamingAnUnknownMethodOrANonObjectIsRefused) {
  struct Case {
    std::string list;
    std::string error;
  };
  // All four mistakes are found while loading, before any list is raised. Id 3 belongs to the Lamp
  // component, so it exists but is not an object; id 9 appears nowhere in the file.
  for (const Case& c : {Case{R"([{"target": {"ref": 2}, "method": "Explode"}])", "unknown method 'Explode'"},
                        Case{R"([{"target": {"ref": 3}, "method": "TurnOn"}])", "is a component"},
                        Case{R"([{"target": {"ref": 9}, "method": "TurnOn"}])", "dangling reference"},
                        Case{R"([{"method": "TurnOn"}])", "expected {\"target\""}}) {
    SCOPED_TRACE(c.error);
    log.Clear();
    Write("templates/Panel.template.json", R"({"objects": [{"name": "Panel",
        "components": [{"type": "Switch", "fields": {"OnPress": )" +
                                               c.list + R"(}}],
        "children": [{"id": 2, "name": "Bulb", "components": [{"id": 3, "type": "Lamp"}]}]}]})");
    EXPECT_EQ(Resources::Load<Template>("templates/Panel"), nullptr);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The closing quote is left out on purpose of the match, so a path that goes deeper than the
    // entry, such as one ending in ".target", fits too.
    EXPECT_THAT(errors.back(), HasSubstr("field 'OnPress[0]"));
    EXPECT_THAT(errors.back(), HasSubstr(c.error));
  }
}

TEST_F(EditorFieldsTest, AnActionEntryPassesItsOneArgumentOfEachKind) {
  Write("templates/Dial.template.json", R"({"objects": [{"name": "Dial",
      "components": [{"type": "Switch", "fields": {"OnPress": [
          {"target": {"ref": 2}, "method": "SetOn", "argument": true},
          {"target": {"ref": 2}, "method": "SetSteps", "argument": 3},
          {"target": {"ref": 2}, "method": "SetLevel", "argument": 2},
          {"target": {"ref": 2}, "method": "SetLabel", "argument": "warm"},
          {"target": {"ref": 2}, "method": "Follow", "argument": {"ref": 3}}]}}],
      "children": [{"id": 2, "name": "Bulb", "components": [{"type": "Dimmer"}]}, {"id": 3, "name": "Mark"}]}]})");
  const auto dial = Resources::Load<Template>("templates/Dial");
  ASSERT_NE(dial, nullptr) << ::testing::PrintToString(log.Messages(LogLevel::Error));
  // An extra copy made first, so that a reference bound to the wrong copy would be noticed by the
  // parent check below.
  Instantiate<Switch>(*dial);
  Switch* copy = Instantiate<Switch>(*dial);
  copy->OnPress.Invoke();
  const Dimmer* dimmer = copy->GetComponentInChildren<Dimmer>();
  EXPECT_TRUE(dimmer->On);
  EXPECT_EQ(dimmer->Steps, 3);
  EXPECT_EQ(dimmer->Level, 2.0f) << "a whole number serves a method taking a number";
  EXPECT_EQ(dimmer->Label, "warm");
  ASSERT_NE(dimmer->Followed, nullptr);
  EXPECT_EQ(dimmer->Followed->Name(), "Mark");
  // The name alone would fit the Mark of either copy; the parent settles which one it is.
  EXPECT_EQ(dimmer->Followed->GetTransform().Parent(), &copy->GetTransform()) << "the copy's own object";
  const std::string dump = ObjectDump::Of(copy->GetGameObject()).dump();
  EXPECT_THAT(dump, HasSubstr(R"("method":"SetLabel","argument":"warm")"));
}

// A list raised with an object gives it to the entries without an argument of their own whose
// method takes an object or a transform; the lists may sit in a component's records.
TEST_F(EditorFieldsTest, AListRaisedWithAnObjectPassesItToTheEntriesThatTakeIt) {
  // The list under test is the second route, after an empty one, so lists must be matched to their
  // own record. Its entries cover a method taking an object, one taking a transform, one taking
  // nothing and one whose argument is fixed in the file.
  Write("templates/Hub.template.json", R"({"objects": [{"name": "Hub",
      "components": [{"type": "Relay", "fields": {"Routes": [{"name": "idle", "calls": []}, {"name": "main", "calls": [
          {"target": {"ref": 2}, "method": "Follow"},
          {"target": {"ref": 2}, "method": "Track"},
          {"target": {"ref": 2}, "method": "TurnOn"},
          {"target": {"ref": 3}, "method": "Follow", "argument": {"ref": 4}}]}]}}],
      "children": [{"id": 2, "name": "Bulb", "components": [{"type": "Dimmer"}, {"type": "Lamp"}]},
                   {"id": 3, "name": "Spare", "components": [{"type": "Dimmer"}]}, {"id": 4, "name": "Mark"}]}]})");
  const auto hub = Resources::Load<Template>("templates/Hub");
  ASSERT_NE(hub, nullptr) << ::testing::PrintToString(log.Messages(LogLevel::Error));
  Instantiate<Relay>(*hub);
  Relay* copy = Instantiate<Relay>(*hub);
  ASSERT_EQ(copy->Routes.size(), 2u);
  GameObject& raised = GameObject::Create("Raised");
  // Follow gets the object itself and Track its transform. TurnOn is called plainly, and Spare's
  // Follow keeps the Mark from the file.
  copy->Routes[1].calls.Invoke(&raised);

  const Dimmer* bulb = copy->GetTransform().Find("Bulb")->GetGameObject().GetComponent<Dimmer>();
  EXPECT_EQ(bulb->Followed, &raised);
  EXPECT_EQ(bulb->Tracked, &raised.GetTransform());
  EXPECT_EQ(copy->GetComponentInChildren<Lamp>()->Lit, 1);
  const Dimmer* spare = copy->GetTransform().Find("Spare")->GetGameObject().GetComponent<Dimmer>();
  ASSERT_NE(spare->Followed, nullptr);
  EXPECT_EQ(spare->Followed->Name(), "Mark") << "a fixed argument stays fixed";
  EXPECT_EQ(spare->Followed->GetTransform().Parent(), &copy->GetTransform()) << "the copy's own object";

  // A null object is passed on as null and the methods are still called, which is why both fields
  // are reset. For Track this means that no transform may be asked of the null object.
  copy->Routes[1].calls.Invoke(nullptr);
  EXPECT_EQ(bulb->Followed, nullptr);
  EXPECT_EQ(bulb->Tracked, nullptr);
}

TEST_F(EditorFieldsTest, AnActionArgumentOfTheWrongKindIsRefusedWithTheFileObjectAndField) {
  struct Case {
    std::string entry;
    std::string error;
  };
  // The kinds must fit the method's parameter. A whole number is accepted where a number is
  // wanted, as the test with SetLevel shows, but 1.5 is refused for the whole-number SetSteps.
  // Even false counts as an argument, so TurnOn refuses it, while SetOn can't do without one.
  for (const Case& c :
       {Case{R"({"target": {"ref": 2}, "method": "SetOn", "argument": "yes"})",
             "field 'OnPress[0].argument': method 'SetOn' does not take a text argument"},
        Case{R"({"target": {"ref": 2}, "method": "SetSteps", "argument": 1.5})",
             "field 'OnPress[0].argument': method 'SetSteps' does not take a number argument"},
        Case{R"({"target": {"ref": 2}, "method": "TurnOn", "argument": false})",
             "field 'OnPress[0].argument': method 'TurnOn' does not take a bool argument"},
        Case{R"({"target": {"ref": 2}, "method": "SetOn"})",
             "field 'OnPress[0]': method 'SetOn' needs an argument"},
        Case{R"({"target": {"ref": 2}, "method": "Follow", "argument": {"ref": 9}})",
             "dangling reference"}}) {
    SCOPED_TRACE(c.error);
    log.Clear();
    // Bulb carries both components, so every method named in the cases can be found and the error
    // comes from the argument.
    Write("templates/Dial.template.json", R"({"objects": [{"name": "Dial",
        "components": [{"type": "Switch", "fields": {"OnPress": [)" +
                                              c.entry + R"(]}}],
        "children": [{"id": 2, "name": "Bulb", "components": [{"type": "Dimmer"}, {"type": "Lamp"}]}]}]})");
    EXPECT_EQ(Resources::Load<Template>("templates/Dial"), nullptr);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr("templates/Dial.template.json"));
    EXPECT_THAT(errors.back(), HasSubstr("Dial"));
    EXPECT_THAT(errors.back(), HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace engine::testing
