#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/AI/StaffMover.h"
#include "game/AI/StaffWaitPoint.h"
#include "game/Animations/MoverAnimations.h"
#include "game/Player/Inventory.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane::testing {

// A store floor of 100 × 100 with the scene's coordinator, for staff made in code: staff walk at
// 4 units/s, turn in 0.25 s and stand on a 0.3 sphere; stations are 3 × 2 × 3 triggers.
class StaffTest : public PlayerFigureTest {
 protected:
  static constexpr float kTurn = 0.25f;

  StaffTest() {
    engine::NavMesh::Current().SetSurface(
        std::make_unique<engine::WalkableRegion>(std::vector<engine::WalkableArea>{{-50, 50, -50, 50, 0}}));
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    coordinator.SetActive(true);
  }

  // A staff point under `parent` at the world position.
  static StaffTargetPoint& MakeStaffPoint(engine::GameObject& parent, engine::Vector3 position) {
    engine::GameObject& point = engine::GameObject::Create(parent.Name() + "Point");
    point.GetTransform().SetParent(&parent.GetTransform(), false);
    point.GetTransform().SetPosition(position);
    return point.AddComponent<StaffTargetPoint>();
  }

  // A trigger station object at `position`, inactive until the caller wakes it.
  static engine::GameObject& MakeStationObject(const std::string& name, engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize({3, 2, 3});
    trigger.SetIsTrigger(true);
    return object;
  }

  // A wait point with one staff point at its position.
  StaffWaitPoint& MakeWaitPoint(const std::string& name, engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    StaffWaitPoint& wait = object.AddComponent<StaffWaitPoint>();
    wait._staffTargetPoints.emplace_back(&MakeStaffPoint(object, position));
    return wait;
  }

  // A staff member of behaviour B at `position` carrying up to `capacity`, with its walker and an
  // animated figure.
  template <class B>
  B& MakeStaff(const std::string& name, engine::Vector3 position, int32_t capacity = 3,
               const std::function<void(B&)>& configure = {}) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    object.AddComponent<engine::NavMeshAgent>().SetSpeed(4.0f);
    engine::GameObject& items = engine::GameObject::Create(name + "Items");
    items.GetTransform().SetParent(&object.GetTransform(), false);
    auto& inventory = object.AddComponent<Inventory>();
    inventory._itemsHolder = engine::Ref<engine::GameObject>(items);
    inventory.ChangeCapacity(capacity);
    B& behaviour = object.AddComponent<B>();
    behaviour._inventory = engine::Ref<Inventory>(inventory);
    auto& mover = object.AddComponent<StaffMover>();
    mover._rotationDuration = kTurn;
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"IsClean", engine::AnimatorControllerParameterType::Bool}};
    animator.SetRuntimeAnimatorController(controller);
    auto& animations = object.AddComponent<MoverAnimations>();
    animations._animator = engine::Ref<engine::Animator>(animator);
    if (configure) configure(behaviour);
    object.SetActive(true);
    return behaviour;
  }

  // Steps until `done` holds, at most `seconds`; the frames it took, or -1.
  template <class F>
  int FramesUntil(F done, float seconds) {
    const int limit = static_cast<int>(seconds * 64.0f);
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      Frames(1);
    }
    return -1;
  }

  Game* game = nullptr;
};

}  // namespace Kestrolane::testing
