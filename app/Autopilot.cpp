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
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/UIManager.h"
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
}

void Autopilot::Step() {
  ++_frame;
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
      if (goal == Goal::Pile)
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

}  // namespace store::app
