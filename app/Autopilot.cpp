#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/MoneyHolder.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "packages/joystick/Joystick.h"
#include "packages/sharedvars/ScriptableBool.h"

namespace store::app {

namespace {

// Within this distance of a target's centre (on the floor) the player is on it.
constexpr float kReach = 0.35f;
constexpr int64_t kRefreshFrames = 90;
constexpr int64_t kPatienceFrames = 270;

// Where a station is stepped on: the centre of its trigger on the floor, else its position.
engine::Vector3 StandPoint(const engine::GameObject& object) {
  for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (!collider->IsTrigger() || !collider->Enabled()) continue;
    const engine::Bounds bounds = collider->GetBounds();
    return {bounds.center.x, 0.0f, bounds.center.z};
  }
  const engine::Vector3 position = object.GetTransform().Position();
  return {position.x, 0.0f, position.z};
}

template <class T>
std::vector<engine::Ref<T>> FindAll() {
  std::vector<engine::Ref<T>> found;
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    for (T* component : scene.Root(i).GetGameObject().GetComponentsInChildren<T>(true))
      found.emplace_back(component);
  }
  return found;
}

bool IsShown(const engine::Component& component) {
  return component.GetGameObject().ActiveInHierarchy();
}

}  // namespace

void Autopilot::Refresh() {
  const int32_t scene = engine::Runtime::Current().Scenes().ActiveScene().BuildIndex();
  if (scene == _sceneIndex && _frame % kRefreshFrames != 1 && _player && _joystick) return;
  _sceneIndex = scene;
  const auto players = FindAll<Kestrolane::Player>();
  _player = players.empty() ? engine::Ref<Kestrolane::Player>() : players.front();
  const auto sticks = FindAll<joystick::Joystick>();
  _joystick = sticks.empty() ? engine::Ref<joystick::Joystick>() : sticks.front();
  _moneyAreas = FindAll<Kestrolane::MoneyArea>();
  _freePiles = FindAll<Kestrolane::MoneyHolder>();
  _workingSpots = FindAll<Kestrolane::CashierPosition>();
  _pads = FindAll<Kestrolane::BuyZone>();
}

void Autopilot::Step() {
  ++_frame;
  Refresh();
  joystick::Joystick* stick = _joystick.Get();
  if (stick == nullptr || !_player) {
    _goal = Goal::None;
    return;
  }
  // While the game locks input (the opening, a tutorial step) the autopilot waits.
  auto* enabled = Kestrolane::GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  if (enabled != nullptr && !enabled->Value()) {
    stick->Release();
    _goal = Goal::Wait;
    return;
  }
  const std::pair<Goal, std::optional<engine::Vector3> (Autopilot::*)() const> rules[] = {
      {Goal::Pad, &Autopilot::PadTarget},
      {Goal::Pile, &Autopilot::PileTarget},
      {Goal::Desk, &Autopilot::DeskTarget},
      {Goal::Shelf, &Autopilot::ShelfTarget},
      {Goal::Generator, &Autopilot::GeneratorTarget}};
  // At a generator the stack fills up before it goes to a shelf: the shelf rule waits while the
  // stack keeps growing there (three seconds without a new goods end the wait).
  Kestrolane::Inventory* stack = _player->Inventory();
  const int32_t carried = stack != nullptr ? stack->ItemsCount() : 0;
  if (carried != _carried) _lastGain = _frame;
  _carried = carried;
  const bool filling = _goal == Goal::Generator && _atTarget && stack != nullptr && !stack->CheckIsFull() &&
                       _frame - _lastGain < kPatienceFrames;
  for (const auto& [goal, rule] : rules) {
    if (filling && goal == Goal::Shelf) continue;
    if (const std::optional<engine::Vector3> target = (this->*rule)()) {
      _goal = goal;
      _atTarget = WalkTo(*target);
      return;
    }
  }
  _goal = Goal::None;
  _atTarget = false;
  stick->Release();
}

bool Autopilot::WalkTo(engine::Vector3 target) {
  joystick::Joystick& stick = *_joystick.Get();
  const engine::Vector3 from = _player->GetTransform().Position();
  const float dx = target.x - from.x, dz = target.z - from.z;
  if (dx * dx + dz * dz <= kReach * kReach) {
    stick.Release();
    return true;
  }
  // The walker heads along the stick's heading plus the camera's yaw (camera-relative input), so
  // the stick takes the wanted heading less that yaw.
  float yaw = 0.0f;
  if (const engine::Camera* camera = engine::Camera::Main())
    yaw = camera->GetGameObject().GetTransform().EulerAngles().y;
  const float heading = (engine::Mathf::Heading(dx, dz) - yaw) * engine::Mathf::kDeg2Rad;
  stick.SetDirection({std::sin(heading), std::cos(heading)});
  return false;
}

std::optional<engine::Vector3> Autopilot::PadTarget() const {
  if (_player->CurrentMoney() <= 0) return std::nullopt;
  for (const auto& ref : _pads) {
    const Kestrolane::BuyZone* pad = ref.Get();
    if (pad != nullptr && IsShown(*pad) && pad->MoneyRemain() > 0) return StandPoint(pad->GetGameObject());
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::PileTarget() const {
  for (const auto& ref : _freePiles) {
    const Kestrolane::MoneyHolder* pile = ref.Get();
    if (pile != nullptr && IsShown(*pile) && (!pile->Monies().empty() || pile->IsCollecting()))
      return StandPoint(pile->GetGameObject());
  }
  for (const auto& ref : _moneyAreas) {
    const Kestrolane::MoneyArea* area = ref.Get();
    if (area == nullptr || !IsShown(*area)) continue;
    const Kestrolane::Cashier* desk = area->_cashier.Get();
    if (desk != nullptr && IsShown(*desk) && !desk->Monies().empty())
      return StandPoint(area->GetGameObject());
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::DeskTarget() const {
  for (const auto& ref : _workingSpots) {
    const Kestrolane::CashierPosition* spot = ref.Get();
    if (spot == nullptr || !IsShown(*spot)) continue;
    const Kestrolane::Cashier* desk = spot->_cashier.Get();
    if (desk == nullptr || !IsShown(*desk) || desk->isHaveReception) continue;
    const Kestrolane::ClientTargetPoint* service = desk->_paymentPoint.Get();
    if (service != nullptr && service->Model() != nullptr) return StandPoint(spot->GetGameObject());
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::ShelfTarget() const {
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  Kestrolane::Inventory* stack = _player->Inventory();
  if (game == nullptr || stack == nullptr || stack->IsEmpty()) return std::nullopt;
  for (const engine::Ref<Kestrolane::Shelf>& ref : game->Shelves()) {
    Kestrolane::Shelf* shelf = ref.Get();
    if (shelf == nullptr || !IsShown(*shelf)) continue;
    for (const engine::Ref<Kestrolane::Goods>& goods : stack->Items()) {
      Kestrolane::Goods* item = goods.Get();
      if (item != nullptr && item->GetShelfType() == shelf->ShelfType &&
          shelf->IsCheckPositionAvailable(item))
        return StandPoint(shelf->GetGameObject());
    }
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::GeneratorTarget() const {
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  Kestrolane::Inventory* stack = _player->Inventory();
  if (game == nullptr || stack == nullptr || stack->CheckIsFull()) return std::nullopt;
  for (const engine::Ref<Kestrolane::Shelf>& ref : game->Shelves()) {
    Kestrolane::Shelf* shelf = ref.Get();
    if (shelf == nullptr || !IsShown(*shelf) || shelf->IsFull()) continue;
    for (const engine::Ref<Kestrolane::GoodsGenerator>& generator : game->GoodsSpawners) {
      const Kestrolane::GoodsGenerator* rack = generator.Get();
      if (rack != nullptr && IsShown(*rack) && rack->ShelfType == shelf->ShelfType)
        return StandPoint(rack->GetGameObject());
    }
  }
  return std::nullopt;
}

}  // namespace store::app
