#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/MoneyAreaBooth.h"
#include "game/Interaction/MoneyAreaFroster.h"
#include "game/Interaction/MoneyAreaTable.h"
#include "game/Interaction/MoneyHolder.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Item/Cart.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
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
// Frames the player stands on a money area whose pile has bills and no collection running before
// it steps off to start a new one (a collection starts only on entering).
constexpr int64_t kIdlePileFrames = 16;
// How far past the trigger's edge the step-off point lies, and the frames a step-off may take.
constexpr float kStepOffMargin = 0.25f;
constexpr int64_t kStepOffFrames = 192;

std::optional<engine::Bounds> TriggerBounds(const engine::GameObject& object) {
  for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (collider->IsTrigger() && collider->Enabled()) return collider->GetBounds();
  }
  return std::nullopt;
}

bool ContainsOnFloor(const engine::Bounds& bounds, engine::Vector3 point) {
  const engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
  return point.x >= lo.x && point.x <= hi.x && point.z >= lo.z && point.z <= hi.z;
}

bool OverlapsOnFloor(const engine::Bounds& a, const engine::Bounds& b) {
  const engine::Vector3 lo = a.Min(), hi = a.Max(), otherLo = b.Min(), otherHi = b.Max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.z <= otherHi.z && hi.z >= otherLo.z;
}

// What the triggers see of the player: its solid collider, else its position.
engine::Bounds PlayerBounds(const Kestrolane::Player& player) {
  for (const engine::Collider* collider : player.GetGameObject().GetComponents<engine::Collider>()) {
    if (!collider->IsTrigger() && collider->Enabled()) return collider->GetBounds();
  }
  return {player.GetTransform().Position(), {}};
}

// The walkable point nearest `point`: the walker keeps the player on the navigation surface, so a
// point off it (a trigger centre under a counter) is reached only at its nearest walkable point.
engine::Vector3 Walkable(engine::Vector3 point) {
  const std::optional<engine::Vector3> walkable =
      engine::NavMesh::Current().Surface().SamplePosition(point, std::numeric_limits<float>::infinity());
  const engine::Vector3 at = walkable.value_or(point);
  return {at.x, 0.0f, at.z};
}

// Where a station is stepped on: the centre of its trigger on the floor, else its position.
engine::Vector3 StandPoint(const engine::GameObject& object) {
  if (const std::optional<engine::Bounds> bounds = TriggerBounds(object))
    return Walkable({bounds->center.x, 0.0f, bounds->center.z});
  const engine::Vector3 position = object.GetTransform().Position();
  return Walkable({position.x, 0.0f, position.z});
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

bool IsGarbage(const Kestrolane::Goods* goods) {
  return goods != nullptr && goods->GetShelfType() == Kestrolane::Item::ShelfType::Trash;
}

// A stack that may take a station's garbage: not full, and empty or topped with garbage.
bool TakesGarbage(const Kestrolane::Inventory& stack) {
  return !stack.CheckIsFull() && (stack.IsEmpty() || IsGarbage(stack.Items().back().Get()));
}

// A stand that takes carts back, among the shown ones.
Kestrolane::ParkCart* StandWithRoom(const Kestrolane::Game& game) {
  for (const engine::Ref<Kestrolane::ParkCart>& ref : game.ParkCarts()) {
    Kestrolane::ParkCart* stand = ref.Get();
    if (stand != nullptr && IsShown(*stand) && !stand->IsFull()) return stand;
  }
  return nullptr;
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
  // Looked up by tag over every object: once per refresh, not once a frame.
  _camera = engine::Ref<engine::Camera>(engine::Camera::Main());
  _moneyAreas = FindAll<Kestrolane::MoneyArea>();
  _freePiles = FindAll<Kestrolane::MoneyHolder>();
  _workingSpots = FindAll<Kestrolane::CashierPosition>();
  _pads = FindAll<Kestrolane::BuyZone>();
  _tableAreas = FindAll<Kestrolane::MoneyAreaTable>();
  _boothAreas = FindAll<Kestrolane::MoneyAreaBooth>();
  _machineAreas = FindAll<Kestrolane::MoneyAreaFroster>();
  _generators = FindAll<Kestrolane::GoodsGenerator>();
  _carts = FindAll<Kestrolane::Cart>();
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
      {Goal::StationPile, &Autopilot::StationPileTarget},
      {Goal::Desk, &Autopilot::DeskTarget},
      {Goal::Bin, &Autopilot::BinTarget},
      {Goal::CartStand, &Autopilot::CartStandTarget},
      {Goal::Garbage, &Autopilot::GarbageTarget},
      {Goal::LooseCart, &Autopilot::LooseCartTarget},
      {Goal::Shelf, &Autopilot::ShelfTarget},
      {Goal::Cups, &Autopilot::CupsTarget},
      {Goal::Generator, &Autopilot::GeneratorTarget}};
  // At a generator the stack fills up before it goes to a shelf: the shelf rule waits while the
  // stack keeps growing there (three seconds without a new goods end the wait).
  Kestrolane::Inventory* stack = _player->Inventory();
  const int32_t carried = stack != nullptr ? stack->ItemsCount() : 0;
  if (carried != _carried) _lastGain = _frame;
  _carried = carried;
  const bool filling = (_goal == Goal::Generator || _goal == Goal::Cups) && _atTarget && stack != nullptr &&
                       !stack->CheckIsFull() && _frame - _lastGain < kPatienceFrames;
  if (_stepOff) {
    const bool off = !OverlapsOnFloor(_stepOff->area, PlayerBounds(*_player));
    if (!off && _frame - _stepOff->since < kStepOffFrames) {
      _goal = Goal::Pile;
      _atTarget = false;
      WalkTo(_stepOff->point);
      return;
    }
    _stepOff.reset();
  }
  for (const auto& [goal, rule] : rules) {
    if (filling && goal == Goal::Shelf) continue;
    if (const std::optional<engine::Vector3> target = (this->*rule)()) {
      _goal = goal;
      _atTarget = WalkTo(*target);
      if (goal == Goal::Pile || goal == Goal::StationPile)
        WatchPile();
      else
        _idleOnPile = 0;
      return;
    }
  }
  _idleOnPile = 0;
  _goal = Goal::None;
  _atTarget = false;
  stick->Release();
}

void Autopilot::WatchPile() {
  const engine::Vector3 at = _player->GetTransform().Position();
  const auto stalled = [&](const engine::GameObject& object, bool billed, bool collecting) {
    const std::optional<engine::Bounds> bounds = TriggerBounds(object);
    return billed && !collecting && bounds && ContainsOnFloor(*bounds, at);
  };
  const engine::GameObject* stalledOn = nullptr;
  for (const auto& ref : _freePiles) {
    const Kestrolane::MoneyHolder* pile = ref.Get();
    if (pile != nullptr && IsShown(*pile) &&
        stalled(pile->GetGameObject(), !pile->Monies().empty(), pile->IsCollecting()))
      stalledOn = &pile->GetGameObject();
  }
  for (const auto& ref : _moneyAreas) {
    const Kestrolane::MoneyArea* area = ref.Get();
    const Kestrolane::Cashier* desk = area != nullptr ? area->_cashier.Get() : nullptr;
    if (desk != nullptr && IsShown(*area) &&
        stalled(area->GetGameObject(), !desk->Monies().empty(), desk->IsCollecting()))
      stalledOn = &area->GetGameObject();
  }
  for (const PileView& pile : StationPiles()) {
    if (stalled(*pile.area, pile.billed, pile.collecting)) stalledOn = pile.area;
  }
  if (stalledOn == nullptr) {
    _idleOnPile = 0;
    return;
  }
  if (++_idleOnPile < kIdlePileFrames) return;
  _idleOnPile = 0;
  // Off the trigger on the side where the walkable floor lies outside it, then back on.
  // The player's collider must clear it too, and the walk ends within reach of the point.
  const engine::Bounds area = *TriggerBounds(*stalledOn);
  const engine::Vector3 body = PlayerBounds(*_player).extents;
  const engine::Vector3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const engine::Vector3& side : sides) {
    const engine::Vector3 point =
        Walkable({area.center.x + side.x * (area.extents.x + body.x + kReach + kStepOffMargin), 0.0f,
                  area.center.z + side.z * (area.extents.z + body.z + kReach + kStepOffMargin)});
    engine::Bounds clear = area;
    clear.extents = clear.extents + body;
    if (!ContainsOnFloor(clear, point)) {
      _stepOff = StepOff{area, point, _frame};
      return;
    }
  }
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
  if (const engine::Camera* camera = _camera.Get())
    yaw = camera->GetGameObject().GetTransform().EulerAngles().y;
  const float heading = (engine::Mathf::Heading(dx, dz) - yaw) * engine::Mathf::kDeg2Rad;
  stick.SetDirection({std::sin(heading), std::cos(heading)});
  return false;
}

std::optional<engine::Vector3> Autopilot::PadTarget() const {
  // A pad takes money only while the player stands on it from the moment of entering: money earned
  // while standing there is not taken. So the pad is walked to once the wallet covers what it still
  // asks, and one entry pays it.
  const int32_t money = _player->CurrentMoney();
  for (const auto& ref : _pads) {
    const Kestrolane::BuyZone* pad = ref.Get();
    if (pad != nullptr && IsShown(*pad) && pad->MoneyRemain() > 0 && pad->MoneyRemain() <= money)
      return StandPoint(pad->GetGameObject());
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

std::vector<Autopilot::PileView> Autopilot::StationPiles() const {
  std::vector<PileView> piles;
  // Each money area names its station, whose pile it collects.
  const auto add = [&piles](const auto& areas, auto station) {
    for (const auto& ref : areas) {
      const auto* area = ref.Get();
      const auto* owner = area != nullptr ? (area->*station).Get() : nullptr;
      if (owner != nullptr && IsShown(*area))
        piles.push_back({&area->GetGameObject(), !owner->Monies().empty(), owner->IsCollecting()});
    }
  };
  add(_tableAreas, &Kestrolane::MoneyAreaTable::_table);
  add(_boothAreas, &Kestrolane::MoneyAreaBooth::_booth);
  add(_machineAreas, &Kestrolane::MoneyAreaFroster::_froster);
  return piles;
}

std::optional<engine::Vector3> Autopilot::StationPileTarget() const {
  for (const PileView& pile : StationPiles()) {
    if (pile.billed || pile.collecting) return StandPoint(*pile.area);
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::BinTarget() const {
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const Kestrolane::Trash* bin = game != nullptr ? game->trash.Get() : nullptr;
  const Kestrolane::Inventory* stack = _player->Inventory();
  if (bin == nullptr || !IsShown(*bin) || stack == nullptr) return std::nullopt;
  for (const engine::Ref<Kestrolane::Goods>& goods : stack->Items()) {
    if (IsGarbage(goods.Get())) return StandPoint(bin->GetGameObject());
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::CartStandTarget() const {
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const Kestrolane::ManagerCart* carts = _player->ManagerCart();
  if (game == nullptr || carts == nullptr || carts->IsEmpty()) return std::nullopt;
  if (const Kestrolane::ParkCart* stand = StandWithRoom(*game)) return StandPoint(stand->GetGameObject());
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::LooseCartTarget() const {
  // A cart joins the player's carts only while the goods stack is empty, and is worth taking only
  // to a stand with room.
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const Kestrolane::Inventory* stack = _player->Inventory();
  if (game == nullptr || stack == nullptr || !stack->IsEmpty() || StandWithRoom(*game) == nullptr)
    return std::nullopt;
  for (const engine::Ref<Kestrolane::Cart>& ref : _carts) {
    const Kestrolane::Cart* cart = ref.Get();
    if (cart != nullptr && cart->isAvailable && IsShown(*cart)) {
      const engine::Vector3 at = cart->GetTransform().Position();
      return Walkable({at.x, 0.0f, at.z});
    }
  }
  return std::nullopt;
}

std::optional<engine::Vector3> Autopilot::GarbageTarget() const {
  // The station times the player from the moment of entering; it stays on until the garbage has
  // flown into the stack.
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const Kestrolane::Inventory* stack = _player->Inventory();
  const Kestrolane::ManagerCart* carts = _player->ManagerCart();
  if (game == nullptr || stack == nullptr || !TakesGarbage(*stack) || (carts != nullptr && !carts->IsEmpty()))
    return std::nullopt;
  const auto dirty = [](const auto& stations) -> std::optional<engine::Vector3> {
    for (const auto& ref : stations) {
      const auto* station = ref.Get();
      if (station != nullptr && IsShown(*station) && station->isDirty())
        return StandPoint(station->GetGameObject());
    }
    return std::nullopt;
  };
  if (const std::optional<engine::Vector3> table = dirty(game->Tables())) return table;
  return dirty(game->ExperienceBooths());
}

std::optional<engine::Vector3> Autopilot::CupsTarget() const {
  // A drink machine's cups come from a generator of its zone, which the coordinator does not list.
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  Kestrolane::Inventory* stack = _player->Inventory();
  if (game == nullptr || stack == nullptr || stack->CheckIsFull()) return std::nullopt;
  for (const engine::Ref<Kestrolane::Shelf>& ref : game->Shelves()) {
    const Kestrolane::Shelf* machine = ref.Get();
    if (machine == nullptr || !machine->isFroster || !IsShown(*machine) || machine->GoodsCount() > 0)
      continue;
    // A generator still waiting for its first filling (it waits while the tutorial holds the
    // camera) has nothing to give yet.
    for (const engine::Ref<Kestrolane::GoodsGenerator>& generator : _generators) {
      Kestrolane::GoodsGenerator* rack = generator.Get();
      if (rack != nullptr && IsShown(*rack) && rack->ShelfType == machine->ShelfType &&
          rack->GetComponentInChildren<Kestrolane::Goods>() != nullptr)
        return StandPoint(rack->GetGameObject());
    }
  }
  return std::nullopt;
}

}  // namespace store::app
