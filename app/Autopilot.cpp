#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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
#include "game/Interaction/RoomHR.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Item/Cart.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/HireStaff.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TransferMap/CollisionBlockStore.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/UIManager.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"
#include "game/kit/Components/UpgradableItem.h"
#include "game/kit/UI/ButtonBuy.h"
#include "game/kit/UI/UpgradesPanel.h"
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
  _hires = FindAll<Kestrolane::HireStaff>();
  _staffRooms = FindAll<Kestrolane::RoomHR>();
  _zones = FindAll<Kestrolane::ZonePurchase>();
}

void Autopilot::Step() {
  ++_frame;
  if (const Kestrolane::ManagerTransferMap* map = Kestrolane::ManagerTransferMap::Instance()) {
    StepOnMap(*map);
    return;
  }
  Refresh();
  joystick::Joystick* stick = _joystick.Get();
  if (stick == nullptr || !_player) {
    _goal = Goal::None;
    return;
  }
  if (const Goal answered = AnswerScreens(); answered != Goal::None) {
    stick->Release();
    _goal = answered;
    return;
  }
  // While the game locks input (the opening, a tutorial step) the autopilot waits.
  auto* enabled = Kestrolane::GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  if (enabled != nullptr && !enabled->Value()) {
    stick->Release();
    _goal = Goal::Wait;
    return;
  }
  // The rules in the order they are tried, one a line.
  // clang-format off
  const std::pair<Goal, std::optional<engine::Vector3> (Autopilot::*)() const> rules[] = {
      {Goal::Pad, &Autopilot::PadTarget},
      {Goal::Pile, &Autopilot::PileTarget},
      {Goal::StationPile, &Autopilot::StationPileTarget},
      {Goal::Hire, &Autopilot::HireTarget},
      {Goal::Bin, &Autopilot::BinTarget},
      {Goal::CartStand, &Autopilot::CartStandTarget},
      {Goal::LooseCart, &Autopilot::LooseCartTarget},
      {Goal::Desk, &Autopilot::DeskTarget},
      {Goal::Garbage, &Autopilot::GarbageTarget},
      {Goal::Shelf, &Autopilot::ShelfTarget},
      {Goal::Cups, &Autopilot::CupsTarget},
      {Goal::Generator, &Autopilot::GeneratorTarget}};
  // clang-format on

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
      _goal = _stepOff->goal;
      _atTarget = false;
      WalkTo(_stepOff->point);
      return;
    }
    _stepOff.reset();
  }
  // A finished store is left at once: its money piles and customers would keep it busy for good.
  if (const std::optional<engine::Vector3> exit = ExitTarget()) {
    _goal = Goal::Exit;
    _idleOnPile = 0;
    _atTarget = WalkTo(*exit);
    return;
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
      if (goal == Goal::Hire && _atTarget) Hire();
      return;
    }
  }
  _idleOnPile = 0;
  _goal = Goal::None;
  _atTarget = false;
  stick->Release();
}

Autopilot::Goal Autopilot::AnswerScreens() const {
  const Kestrolane::UIManager* display = Kestrolane::UIManager::Instance();
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (display == nullptr || events == nullptr) return Goal::None;
  // A tap only where it reaches the button: a covered button is not tapped frame after frame.
  const auto tapped = [events](const engine::Component* screen, const engine::ui::Button* button) {
    if (screen == nullptr || button == nullptr || !engine::ui::IsShown(screen->GetGameObject())) return false;
    const auto* rect = button->GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return false;
    const engine::Vector3 center = rect->WorldCenter();
    const engine::ui::Graphic* hit = events->RaycastAt({center.x, center.y});
    return hit != nullptr && hit->GetTransform().IsChildOf(button->GetTransform()) && events->Click(*button);
  };
  if (const Kestrolane::ScreenRateUs* rating = display->screenRateUs.Get();
      rating != nullptr && tapped(rating, rating->_btnLater.Get()))
    return Goal::RatingLater;
  if (const Kestrolane::ScreenLevelUp* levelUp = display->screenLevelUp.Get();
      levelUp != nullptr && tapped(levelUp, levelUp->_btnEarnReward.Get()))
    return Goal::LevelUpCollect;
  return Goal::None;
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
  PlanStepOff(*TriggerBounds(*stalledOn), Goal::Pile);
}

void Autopilot::PlanStepOff(const engine::Bounds& area, Goal goal) {
  // Off the trigger on the side where the walkable floor lies outside it, then back on.
  // The player's collider must clear it too, and the walk ends within reach of the point.
  const engine::Vector3 body = PlayerBounds(*_player).extents;
  const engine::Vector3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const engine::Vector3& side : sides) {
    const engine::Vector3 point =
        Walkable({area.center.x + side.x * (area.extents.x + body.x + kReach + kStepOffMargin), 0.0f,
                  area.center.z + side.z * (area.extents.z + body.z + kReach + kStepOffMargin)});
    engine::Bounds clear = area;
    clear.extents = clear.extents + body;
    if (!ContainsOnFloor(clear, point)) {
      _stepOff = StepOff{area, point, _frame, goal};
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
  // A dropped cart joins only an empty stack: goods no shelf takes (the fillers keep them full) go
  // into the bin, which takes any goods, so the cart can be brought back.
  if (!stack->IsEmpty() && StandWithRoom(*game) != nullptr && LooseCart() && !ShelfTarget())
    return StandPoint(bin->GetGameObject());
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
  return LooseCart();
}

std::optional<engine::Vector3> Autopilot::LooseCart() const {
  for (const engine::Ref<Kestrolane::Cart>& ref : _carts) {
    const Kestrolane::Cart* cart = ref.Get();
    if (cart != nullptr && cart->isAvailable && IsShown(*cart)) {
      const engine::Vector3 at = cart->GetTransform().Position();
      return Walkable({at.x, 0.0f, at.z});
    }
  }
  return std::nullopt;
}

namespace {

// The hire row of the store's staff hiring while it has a level left, else null.
const Kestrolane::UpgradableItem* OpenHireRow(const std::vector<engine::Ref<Kestrolane::HireStaff>>& hires) {
  for (const auto& ref : hires) {
    const Kestrolane::HireStaff* hiring = ref.Get();
    const Kestrolane::UpgradableItem* row = hiring != nullptr ? hiring->_staffUpgradableItem.Get() : nullptr;
    if (row != nullptr && row->UpgradeLevel() < row->_maxUpgradeLevel) return row;
  }
  return nullptr;
}

// Clicks the button as a tap at its centre would, unless something else covers it there.
bool ClickOnTop(engine::ui::EventSystem& events, const engine::ui::Button& button) {
  const auto* rect = button.GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return false;
  const engine::Vector3 centre = rect->WorldCenter();
  const engine::ui::Graphic* hit = events.RaycastAt({centre.x, centre.y});
  return hit != nullptr && hit->GetTransform().IsChildOf(button.GetTransform()) && events.Click(button);
}

bool FirstHireDone() {
  return engine::Runtime::Current().Preferences().GetInt(Kestrolane::Constants::BuyEmployFirst, 0) == 1;
}

}  // namespace

std::optional<engine::Vector3> Autopilot::HireTarget() const {
  const Kestrolane::UpgradableItem* row = OpenHireRow(_hires);
  if (row == nullptr || (FirstHireDone() && _player->CurrentMoney() < row->CurrentPrice()))
    return std::nullopt;
  for (const auto& ref : _staffRooms) {
    const Kestrolane::RoomHR* room = ref.Get();
    if (room != nullptr && IsShown(*room)) return StandPoint(room->GetGameObject());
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

void Autopilot::Hire() {
  const Kestrolane::UpgradableItem* row = OpenHireRow(_hires);
  const Kestrolane::UpgradesPanel* panel = row != nullptr ? row->_upgradePanel.Get() : nullptr;
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (panel == nullptr || !panel->IsShowed() || events == nullptr) return;
  // Before the first hire only the gem button is open; it opens the buy button for the next showing.
  const Kestrolane::ButtonBuy* choice = FirstHireDone() ? row->_buttonBuy.Get() : row->_buttonDiamond.Get();
  const engine::ui::Button* button = choice != nullptr ? choice->Button() : nullptr;
  if (button == nullptr) return;
  if (button->IsInteractable()) {
    ClickOnTop(*events, *button);
    return;
  }
  for (const auto& ref : _staffRooms) {
    const Kestrolane::RoomHR* room = ref.Get();
    if (room == nullptr || !IsShown(*room)) continue;
    if (const std::optional<engine::Bounds> area = TriggerBounds(room->GetGameObject()))
      PlanStepOff(*area, Goal::Hire);
    return;
  }
}

std::optional<engine::Vector3> Autopilot::ExitTarget() const {
  // Done once every zone of the store is bought; the exit takes the player once the map button is out.
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const engine::GameObject* exit = game != nullptr ? game->TriggerSceneTransfer.Get() : nullptr;
  if (exit == nullptr || !exit->ActiveInHierarchy() || _zones.empty()) return std::nullopt;
  if (engine::Runtime::Current().Preferences().GetInt(Kestrolane::Constants::ShowButtonStore, 0) != 1)
    return std::nullopt;
  for (const auto& ref : _zones) {
    const Kestrolane::ZonePurchase* zone = ref.Get();
    if (zone != nullptr && !zone->IsUnlocked) return std::nullopt;
  }
  return StandPoint(*exit);
}

void Autopilot::StepOnMap(const Kestrolane::ManagerTransferMap& map) {
  _atTarget = false;
  const int32_t scene = engine::Runtime::Current().Scenes().ActiveScene().BuildIndex();
  if (scene != _sceneIndex) {
    // Just arrived: the map's start (and any store opening) comes first.
    _sceneIndex = scene;
    _goal = Goal::Wait;
    _lastMapAction = _frame;
    return;
  }
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  const Kestrolane::ManagerRewardOffline* stores = Kestrolane::ManagerRewardOffline::instance();
  if (map.InTransfer() || events == nullptr || stores == nullptr) {
    _goal = Goal::Wait;
    return;
  }
  if (_frame - _lastMapAction < kRefreshFrames) return;
  _lastMapAction = _frame;
  engine::KeyValueStore& keys = engine::Runtime::Current().Preferences();
  const Kestrolane::StoreBlock* next = nullptr;
  for (const engine::Ref<Kestrolane::StoreBlock>& ref : stores->_blocks) {
    const Kestrolane::StoreBlock* block = ref.Get();
    if (block == nullptr || !block->isUnlock) continue;
    if (block->PendingClaim() > 0) {
      _goal = Goal::Wait;
      return;
    }
    // The income of the store played last is banked, not shown: it has no claim on the map.
    const engine::ui::Button* claim = block->btnClaim.Get();
    if (block->RewardOfflineStore() > 0 && claim != nullptr && claim->IsInteractable() &&
        claim->GetGameObject().ActiveInHierarchy()) {
      _goal = Goal::Claim;
      events->Click(*claim);
      return;
    }
    const std::string finished = std::string(Kestrolane::Constants::Level) + std::to_string(block->idStore);
    if (next == nullptr && keys.GetInt(finished, 0) != 1) next = block;
  }
  // Every open store finished: the map is where the game ends for now.
  if (next == nullptr) {
    _goal = Goal::Wait;
    return;
  }
  _goal = Goal::Enter;
  const Kestrolane::PanelInfoStore* panel = map._panelInfoStore.Get();
  const engine::ui::Button* enter = panel != nullptr ? panel->_btnEnter.Get() : nullptr;
  if (panel != nullptr && panel->IsShown() && panel->Store() == next && enter != nullptr) {
    events->Click(*enter);
  } else {
    TapBlock(*next);
  }
}

void Autopilot::TapBlock(const Kestrolane::StoreBlock& block) const {
  const auto* tap = block.GetGameObject().GetComponentInChildren<Kestrolane::CollisionBlockStore>(false);
  const engine::Camera* camera = engine::Camera::Main();
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (tap == nullptr || camera == nullptr || events == nullptr) return;
  const auto* collider = tap->GetComponent<engine::Collider>();
  const engine::Vector3 at =
      collider != nullptr ? collider->GetBounds().center : tap->GetTransform().Position();
  const engine::Vector3 screen = camera->WorldToScreenPoint(at);
  events->ClickAt({screen.x, screen.y});
}

}  // namespace store::app
