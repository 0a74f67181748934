/*
 * Assembles a customer component by component, with neither a pool nor a customer template; the
 * caller supplies just the template of the bills.
 */
#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/MoneyGenerator.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane::testing {

// A customer at (10, 0, 10), away from the stations at the origin, with an empty stack of ten
// and a money emitter of `billTemplate` bills.
inline Client& MakePayingCustomer(const std::shared_ptr<const engine::Template>& billTemplate) {
  engine::GameObject& object = engine::GameObject::Create("Customer");
  // Inactive until the last field is set, so the components wake with the stack holder, the
  // capacity and the money emitter in place.
  object.SetActive(false);
  object.GetTransform().SetPosition({10, 0, 10});
  object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
  engine::GameObject& holder = engine::GameObject::Create("Items");
  holder.GetTransform().SetParent(&object.GetTransform(), false);
  auto& inventory = object.AddComponent<Inventory>();
  inventory._itemsHolder = engine::Ref<engine::GameObject>(&holder);
  inventory.ChangeCapacity(10);
  auto& generator = object.AddComponent<MoneyGenerator>();
  generator._moneyTemplate = billTemplate;
  Client& client = object.AddComponent<Client>();
  // Set by its editor name, unlike the members assigned directly above; the setter assigns only if
  // both the name and the type fit.
  SetEditorField(client, "_moneyGenerator", engine::Ref<MoneyGenerator>(&generator));
  object.SetActive(true);
  // The object made here owns the client, so the reference is good only as long as that object
  // lives.
  return client;
}

}  // namespace Kestrolane::testing
