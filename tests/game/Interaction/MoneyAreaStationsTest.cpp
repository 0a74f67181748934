/*
 * Loads one template whose object carries three area components and checks that each area's
 * reference field ends up at the station the template names by id. It then asks the object for an
 * IInteractionArea and shows by casts that only the table's area is one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/MoneyAreaBooth.h"
#include "game/Interaction/MoneyAreaFroster.h"
#include "game/Interaction/MoneyAreaTable.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

class MoneyAreaStationsTest : public testing::GameTest {};

// The three station areas name their station in content; only the table's is a zone the floor
// feedback can listen to, as the desk's is.
TEST_F(MoneyAreaStationsTest, EachAreaReadsItsStationAndOnlyTheTablesIsAZone) {
  // Each ref is the id of a component, not of an object, and the parent names stations that stand
  // further down among its children.
  Write("templates/Areas.template.json", R"({"objects": [{"name": "Areas", "components": [
      {"type": "MoneyAreaTable", "fields": {"_table": {"ref": 11}}},
      {"type": "MoneyAreaBooth", "fields": {"_booth": {"ref": 12}}},
      {"type": "MoneyAreaFroster", "fields": {"_froster": {"ref": 13}}}],
    "children": [{"name": "Table", "components": [{"id": 11, "type": "Table"}]},
                 {"name": "Booth", "components": [{"id": 12, "type": "ExperienceBooth"}]},
                 {"name": "Machine", "components": [{"type": "Shelf", "fields": {"isFroster": true}},
                                                     {"id": 13, "type": "Froster"}]}]}]})");
  const auto made = engine::Resources::Load<engine::Template>("templates/Areas");
  // On a failed load the collected error messages are printed, as the null pointer alone does not
  // say why.
  ASSERT_NE(made, nullptr) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
  engine::GameObject& areas = engine::Instantiate(*made);

  const auto* table = areas.GetComponent<MoneyAreaTable>();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->_table);
  EXPECT_EQ(table->_table->GetGameObject().Name(), "Table");
  EXPECT_EQ(areas.GetComponent<MoneyAreaBooth>()->_booth->GetGameObject().Name(), "Booth");
  EXPECT_EQ(areas.GetComponent<MoneyAreaFroster>()->_froster->GetGameObject().Name(), "Machine");

  // The table was checked to be non-null above, so equality also proves that a zone was found. The
  // two casts then look at the other areas themselves, which a search returning one component
  // cannot do.
  IInteractionArea* zone = areas.GetComponent<IInteractionArea>();
  EXPECT_EQ(dynamic_cast<const MoneyAreaTable*>(zone), table);
  EXPECT_EQ(dynamic_cast<IInteractionArea*>(areas.GetComponent<MoneyAreaBooth>()), nullptr);
  EXPECT_EQ(dynamic_cast<IInteractionArea*>(areas.GetComponent<MoneyAreaFroster>()), nullptr);
}

}  // namespace
}  // namespace Kestrolane
